#pragma once

namespace backend {

class EmbeddedBackend;

// The game's server scripts: the item data, fuse, transfer and removal scripts, the record
// scripts, and the tester-only tournament tools.
class ServerScripts {
public:
    static void RegisterAll(EmbeddedBackend& backend);
};

}  // namespace backend
