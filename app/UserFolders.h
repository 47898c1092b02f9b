#pragma once
#include <filesystem>
#include <string>

namespace app {

// Where a run keeps the player's files.
struct UserFolders {
  std::filesystem::path data;        // the save (the store), the analytics log, the content check's stamp
  std::filesystem::path windowSize;  // the window's size and place
};

// The variables the per-user folders follow (the XDG base directories); empty when unset.
struct XdgEnvironment {
  std::string home, dataHome, stateHome;
  static XdgEnvironment FromProcess();
};

// Everything in `dataDir` when one is given (--data-dir). Otherwise the save in the data home
// ($XDG_DATA_HOME/boyanimal, else ~/.local/share/boyanimal) and the window's size in the state
// home ($XDG_STATE_HOME/boyanimal, else ~/.local/state/boyanimal). Relative XDG values are ignored,
// as the base directory rules say. Throws when there is no home to put them in.
UserFolders ChooseUserFolders(const std::filesystem::path& dataDir, const XdgEnvironment& env);

// Earlier builds kept all of it in <data home>/BoyAnimal/BoyAnimal/. Moves the save found there
// (with the analytics log and the window's size) to `to`, once: only while `to` holds no save of
// its own, so a newer save is never replaced. Throws, leaving the old save where it is, when it
// cannot be moved; the other files are only warned about.
void MoveEarlierSave(const XdgEnvironment& env, const UserFolders& to);

// The folders of this run, the earlier save moved into them when they are the per-user ones.
UserFolders PrepareUserFolders(const std::filesystem::path& dataDir);

}  // namespace app
