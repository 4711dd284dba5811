#pragma once
#include <optional>
#include <string>

// The first asset that the boot reads by name and that the resource tree set in engine::Resources
// lacks (or a folder with no assets), so a missing or partial tree is refused before the play
// writes anything; nothing for a complete tree.
std::optional<std::string> MissingResource();

// Whether the equipment table of the resource tree holds a weapon of this uid.
bool PackHasWeapon(const std::string& uid);

// Whether the skill-book table of the resource tree holds a book of this uid.
bool PackHasSkillBook(const std::string& uid);
