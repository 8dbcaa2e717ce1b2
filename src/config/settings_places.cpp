/*
 * Decides which directory a settings file is read from and saved to, and remembers the choice per
 * file name in dirs.places.used_dir. find_settings_places has to run first, because the other
 * functions branch on the installed flag it sets. Reading records where a file was found, and
 * saving uses that record to tell the user's own copy from a shared one.
 */
#include "config/settings_places.h"

#include "platform/cp437.h"
#include "platform/dos/dos_environment.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/host_lookup.h"

namespace tavo {

namespace {

constexpr const char* kIniName = "TAVO.INI";
// Room for a backslash and an 8.3 name below a folder.
constexpr std::size_t kRoomForNames = 13;

// The DOS form of an existing host folder, with its backslash; "" when it
// is missing or cannot be reached.
std::string dos_folder(const std::string& host_dir) {
  std::string dos;
  if (host_dir.empty() || host_path_to_dos(dos_state(), host_dir, dos, kRoomForNames) != kOk) return {};
  std::string host;
  if (dos_host_path(dos, host) != kOk) return {};
  if (dos.back() != '\\') dos += '\\';
  return dos;
}

// A write that a read-only or refused folder answers.
bool refused(ErrorCode e) { return e == kDosAccessDenied || e == kDosWriteProtected || e == kDosPathNotFound; }

}  // namespace

void find_settings_places(Directories& dirs) {
  SettingsPlaces& places = dirs.places;
  // Starting afresh also forgets the remembered directories. The user's folder is kept as a host
  // path because it may not exist yet; it is converted at each use.
  places = SettingsPlaces{};
  places.installed = program_data_installed();
  if (!places.installed) return;
  places.user_host_dir = user_config_host_dir();
  places.system_dir = dos_folder(system_config_host_dir());
}

std::vector<std::string> settings_search_dirs(const Directories& dirs, std::string_view name) {
  if (!dirs.places.installed) {
    if (name == kIniName) return {dirs.start_dir, dirs.program_dir};
    return {dirs.start_dir};
  }
  std::vector<std::string> search = {dirs.start_dir};
  for (const std::string& dir : {dos_folder(dirs.places.user_host_dir), dirs.places.system_dir, dirs.program_dir}) {
    if (!dir.empty()) search.push_back(dir);
  }
  return search;
}

std::string settings_read_dir(Directories& dirs, const std::string& name) {
  std::string& used = dirs.places.used_dir[name];
  // The remembered place wins even if the file has since appeared in a directory searched earlier.
  if (!used.empty() && dos_file_exists(used + name)) return used;
  for (const std::string& dir : settings_search_dirs(dirs, name)) {
    if (dos_file_exists(dir + name)) return used = dir;
  }
  // Forgotten, so that a later save does not take the old place for the user's own.
  used.clear();
  return dirs.places.installed ? std::string() : dirs.start_dir;
}

ErrorCode save_settings_file(Directories& dirs, const std::string& name,
                             const std::function<ErrorCode(const std::string& dir)>& write, std::string& subject) {
  SettingsPlaces& places = dirs.places;
  const auto attempt = [&](const std::string& dir) {
    // Set before the write, so a failure can name the file it concerns.
    subject = host_path_for_message(dir + name);
    const ErrorCode e = write(dir);
    if (e == kOk) places.used_dir[name] = dir;
    return e;
  };
  if (!places.installed) return attempt(dirs.start_dir);

  std::string user_dir = dos_folder(places.user_host_dir);
  const std::string used = places.used_dir[name];
  const bool own = !used.empty() && (used == dirs.start_dir || used == user_dir);
  ErrorCode e = kOk;
  if (own) {
    e = attempt(used);
    // Only a refusal in the start directory moves on to the user's folder. Other errors are
    // returned at once, and so is a refusal by the user's folder itself, which has no further
    // place behind it.
    if (e == kOk || !refused(e) || used == user_dir) return e;
  }
  if (places.user_host_dir.empty()) return own ? e : attempt(dirs.start_dir);
  if (!make_host_directories(places.user_host_dir)) {
    subject = utf8_to_cp437(places.user_host_dir + name);
    return kDosPathNotFound;
  }
  // Converted again, since the folder may have been created just now and the first result was then
  // empty.
  user_dir = dos_folder(places.user_host_dir);
  if (user_dir.empty()) {
    subject = utf8_to_cp437(places.user_host_dir + name);
    return kDosPathNotFound;
  }
  return attempt(user_dir);
}

std::string host_path_for_message(std::string_view dos_path) {
  std::string host;
  const ErrorCode e = dos_host_path(dos_path, host);
  // A file not found still counts when a host path came back, as a file about to be created does
  // not exist yet.
  if ((e != kOk && e != kDosFileNotFound) || host.empty()) return std::string(dos_path);
  return utf8_to_cp437(host);
}

}  // namespace tavo
