#pragma once
#include <memory>

#include "app/Backend.h"
#include "app/StopRules.h"
#include "engine/core/World.h"
#include "engine/store/FolderLock.h"

namespace app {

// A prepared run: what it plays on, its world and when it ends. Kept together so that a browser's
// main loop, which calls back after the start-up code has returned, can own it.
struct Session {
  Session(std::unique_ptr<Backend> b, const eng::WorldConfig& config, StopRules s)
      : backend(std::move(b)), world(config), stop(std::move(s)) {}

  std::unique_ptr<eng::FolderLock> lock;  // on the data folder, held until everything is saved
  std::unique_ptr<Backend> backend;  // outlives the world, whose audio plays through its mixer
  eng::World world;
  StopRules stop;
};

// Hands the session to the browser's main loop, which runs a frame on each display refresh and
// ends the session when a stop rule holds, the game asks to quit or a frame fails (reported on
// standard error as the native runner reports it). Returns at once.
void RunInBrowser(std::unique_ptr<Session> session);

}  // namespace app
