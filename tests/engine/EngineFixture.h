#pragma once
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

// A fresh application per test, with every log line kept for assertions.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Log::SetEnabled(true);
        logHandler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType t) {
            logs.push_back({t, std::string(m)});
        });
    }
    ~EngineTest() override { engine::Log::RemoveHandler(logHandler); }

    int CountLogs(engine::LogType type) const {
        int n = 0;
        for (const auto& l : logs) n += l.type == type;
        return n;
    }

    struct Line {
        engine::LogType type;
        std::string text;
    };
    // Declared before the application so that callbacks run at its teardown still find them.
    std::vector<Line> logs;
    std::vector<std::string> j;  // the journal Recorders write to
    int logHandler = 0;
    engine::Application app;
};

// Records every callback it receives into a shared journal, as "name:Callback".
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>* journal_, std::string label_) : journal(journal_), label(std::move(label_)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* what) { journal->push_back(label + ":" + what); }

    std::vector<std::string>* journal;
    std::string label;
};

}  // namespace enginetest
