#pragma once
#include "data/OrderedDic.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The text table: turns a text code into the current language's text. It reads the table store's
// own dictionary (shared, so a later reload of the store does not pull it away).
class MultiString {
public:
    using Texts = OrderedDic<std::string, std::vector<std::string>>;

    // The first text table made; later ones do not replace it.
    static MultiString* instance;

    std::shared_ptr<const Texts> multiString;

    // Becomes the instance when there is none and takes the store's texts.
    MultiString();
    ~MultiString();
    MultiString(const MultiString&) = delete;
    MultiString& operator=(const MultiString&) = delete;

    // The text of a code in the current language; the code itself when the table lacks it. A
    // language the row leaves empty shows its English text.
    std::string GetString(const std::string& code) const;
    std::string GetString(const std::string& code, bool& found) const;
    // The same for an explicit language number (1 Korean, 2 English, ... 8 Spanish).
    std::string GetString(const std::string& code, int language, bool& found) const;

    // The text of a code through the instance; the code itself while there is no text table.
    static std::string Text(const std::string& code);
    // Whether a text has the shape of a text code: a letter, then letters, digits and "_", with a
    // "_". Labels are looked up by their text too, and one in plain text ("x2", "90%") is no code.
    static bool LooksLikeCode(const std::string& text);
    // Codes looked up and missing from the table, to find the texts the content lacks. Off until
    // switched on (switching on forgets earlier misses); a process started with
    // RUNSLASH_MISSED_TEXTS naming a file also appends each missed code to it once, a line each.
    static void RecordMisses(bool on);
    // The codes missed while recording, in code order.
    static std::vector<std::string> Misses();

    // A table text with its numbered places ("{0}", "{1}", ...) filled in order.
    static std::string Format(std::string text, std::initializer_list<std::string> values);
};
