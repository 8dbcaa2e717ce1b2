#include "platform/dos/host_lookup.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <unordered_map>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_name.h"
#include "platform/dos/host_file_name.h"

namespace tavo {

namespace {

std::string join_host(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The name with its ASCII letters in lower case; empty when it has others
// than ASCII characters (their case is left to the listing).
std::string ascii_lower(std::string_view name) {
  if (!is_ascii(name)) return {};
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The CP437 form of a host name, or false when it has characters CP437 lacks.
bool host_name_to_cp437(const std::string& host_name, std::string& cp437) {
  cp437 = utf8_to_cp437(host_name, '\0');
  return cp437.find('\0') == std::string::npos;
}

}  // namespace

ErrorCode list_host_directory(const std::string& host_dir, std::vector<HostEntry>& entries) {
  entries.clear();
  DIR* dir = opendir(host_dir.c_str());
  if (dir == nullptr) {
    return errno == EACCES || errno == EPERM ? kDosAccessDenied : kDosPathNotFound;
  }
  std::vector<std::string> cp437_names;
  std::vector<bool> representable;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    HostEntry entry;
    entry.host_name = name;
    if (stat(join_host(host_dir, name).c_str(), &entry.info) != 0) continue;
    std::string cp437;
    const bool ok = host_name_to_cp437(name, cp437);
    entry.long_name = ok ? dos_upper(cp437) : std::string();
    cp437_names.push_back(ok ? cp437 : utf8_to_cp437(name, '_'));
    representable.push_back(ok);
    entries.push_back(std::move(entry));
  }
  closedir(dir);
  const std::vector<std::string> dos_names = dos_names_for_directory(cp437_names, representable);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].dos_name = dos_names[i];
  return kOk;
}

const HostEntry* find_entry(const std::vector<HostEntry>& entries, std::string_view dos_name) {
  const std::string as_host = cp437_to_utf8(dos_name);
  for (const HostEntry& entry : entries) {
    if (entry.host_name == as_host) return &entry;
  }
  const std::string upper = dos_upper(dos_name);
  for (const HostEntry& entry : entries) {
    if (!entry.long_name.empty() && entry.long_name == upper) return &entry;
  }
  for (const HostEntry& entry : entries) {
    if (entry.dos_name == upper) return &entry;
  }
  return nullptr;
}

namespace {

constexpr std::size_t kNamesFoundBefore = 1024;

// Host names that listings found for DOS names, by directory and DOS name
// (upper case), and those of the host paths made DOS paths.
std::unordered_map<std::string, std::string>& names_found_before() {
  static std::unordered_map<std::string, std::string> names;
  return names;
}

std::string found_before_key(const std::string& host_dir, const std::string& dos_upper_name) {
  return host_dir + '\0' + dos_upper_name;
}

void remember_host_name(const std::string& host_dir, const std::string& dos_upper_name, const std::string& host_name) {
  std::unordered_map<std::string, std::string>& names = names_found_before();
  if (names.size() >= kNamesFoundBefore) names.clear();
  names[found_before_key(host_dir, dos_upper_name)] = host_name;
}

// The entry a DOS name stands for in one host directory, found as find_entry
// would find it in the full listing; only a name that may be an alias makes
// the whole directory's 8.3 names worth working out.
// `dangling` gets the host name of a symbolic link the name stands for
// whose target is missing.
[[nodiscard]] ErrorCode find_host_entry(const std::string& host_dir, std::string_view dos_name, HostEntry& found,
                          const HostEntry*& entry, std::string& dangling) {
  entry = nullptr;
  dangling.clear();
  const std::string as_host = cp437_to_utf8(dos_name);
  // The host name itself comes first, then its lower-case form (a DOS name
  // is upper case, Linux names mostly lower case), which matches too: when
  // either is there, no listing is needed (a big directory takes long).
  const auto take_if_there = [&](const std::string& name) {
    if (name == "." || name == ".." || stat(join_host(host_dir, name).c_str(), &found.info) != 0) return false;
    found.host_name = name;
    found.long_name.clear();
    found.dos_name.clear();
    entry = &found;
    return true;
  };
  if (take_if_there(as_host)) return kOk;
  const std::string lower = ascii_lower(as_host);
  if (!lower.empty() && lower != as_host && take_if_there(lower)) return kOk;
  // A name a listing found before matches still while it is there: every
  // path below a mixed-case folder names it again.
  const std::string upper = dos_upper(dos_name);
  const std::unordered_map<std::string, std::string>& found_before = names_found_before();
  if (const auto memo = found_before.find(found_before_key(host_dir, upper));
      memo != found_before.end() && take_if_there(memo->second)) {
    return kOk;
  }
  DIR* dir = opendir(host_dir.c_str());
  if (dir == nullptr) return kDosPathNotFound;
  std::string exact;
  std::string long_match;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    if (name == as_host) {
      exact = name;
      break;
    }
    // An ASCII name is its own CP437 form: of another length, it cannot match.
    if (name.size() != upper.size() && is_ascii(name)) continue;
    std::string cp437;
    if (long_match.empty() && host_name_to_cp437(name, cp437) && dos_upper(cp437) == upper) long_match = name;
  }
  closedir(dir);
  for (const std::string* name : {&exact, &long_match}) {
    if (name->empty()) continue;
    HostEntry candidate;
    candidate.host_name = *name;
    if (stat(join_host(host_dir, *name).c_str(), &candidate.info) != 0) {
      struct stat link {};
      if (dangling.empty() && lstat(join_host(host_dir, *name).c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        dangling = *name;
      }
      continue;
    }
    remember_host_name(host_dir, upper, *name);
    found = std::move(candidate);
    entry = &found;
    return kOk;
  }
  if (dos_name.find('~') == std::string_view::npos) return kOk;
  std::vector<HostEntry> entries;
  if (list_host_directory(host_dir, entries) != kOk) return kDosPathNotFound;
  if (const HostEntry* alias = find_entry(entries, dos_name)) {
    found = *alias;
    entry = &found;
  }
  return kOk;
}

// A name the host gives exactly: only its directory must exist.
[[nodiscard]] ErrorCode resolve_exact_host_path(std::string_view path, ResolvedPath& out) {
  out.dos_path = std::string(path);
  const std::string_view host = exact_host_target(path);
  out.host_path = std::string(host);
  const std::size_t slash = host.rfind('/');
  out.host_dir = slash == std::string_view::npos ? "." : std::string(host.substr(0, slash == 0 ? 1 : slash));
  out.name = std::string(slash == std::string_view::npos ? host : host.substr(slash + 1));
  if (is_standard_stream(path)) return kOk;
  struct stat info {};
  if (stat(out.host_path.c_str(), &info) == 0) {
    out.exists = true;
    out.is_directory = S_ISDIR(info.st_mode);
    return kOk;
  }
  if (stat(out.host_dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return kDosPathNotFound;
  return kOk;
}

}  // namespace

std::string host_name_for_new_file(std::string_view cp437_name) { return cp437_to_utf8(dos_upper(cp437_name)); }

ErrorCode resolve_dos_path(const DosState& state, std::string_view path, ResolvedPath& out) {
  out = ResolvedPath{};
  if (is_exact_host_path(path)) return resolve_exact_host_path(path, out);
  out.dos_path = expand_path(path, state.current);
  if (out.dos_path.size() > kDosMaxPath) return kDosPathNotFound;
  const int drive = drive_index(out.dos_path[0]);
  if (!state.drives.mapped(drive)) return kDosPathNotFound;
  std::string host = state.drives.roots[static_cast<std::size_t>(drive)];
  const std::vector<std::string> parts = path_components(out.dos_path);
  HostEntry found;
  std::string dangling;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const HostEntry* entry = nullptr;
    if (find_host_entry(host, parts[i], found, entry, dangling) != kOk) return kDosPathNotFound;
    if (last) {
      out.host_dir = host;
      out.name = parts[i];
      if (entry != nullptr) {
        out.exists = true;
        out.is_directory = S_ISDIR(entry->info.st_mode);
        out.host_path = join_host(host, entry->host_name);
      } else if (!dangling.empty()) {
        out.dangling_link = true;
        out.host_path = join_host(host, dangling);
      } else {
        out.host_path = join_host(host, host_name_for_new_file(parts[i]));
      }
      return kOk;
    }
    if (entry == nullptr || !S_ISDIR(entry->info.st_mode)) return kDosPathNotFound;
    host = join_host(host, entry->host_name);
  }
  // The root of the drive.
  struct stat info {};
  if (stat(host.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return kDosPathNotFound;
  out.host_dir = host;
  out.host_path = host;
  out.exists = true;
  out.is_directory = true;
  return kOk;
}

ErrorCode resolve_dos_directory(const DosState& state, std::string_view path, std::string& host_dir,
                                std::string& dos_dir) {
  ResolvedPath resolved;
  const ErrorCode error = resolve_dos_path(state, path, resolved);
  if (error != kOk) return error;
  if (!resolved.exists || !resolved.is_directory) return kDosPathNotFound;
  host_dir = resolved.host_path;
  dos_dir = resolved.dos_path;
  if (dos_dir.size() > 3 && dos_dir.back() == '\\') dos_dir.pop_back();
  return kOk;
}

namespace {

// Host path made absolute and "." / ".." folded, symbolic links kept.
std::vector<std::string> normal_host_components(std::string_view host_path) {
  std::string text(host_path);
  if (text.empty() || text.front() != '/') {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) != nullptr) text = std::string(buffer) + "/" + text;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  return parts;
}

}  // namespace

ErrorCode host_path_to_dos(const DosState& state, std::string_view host_path, std::string& dos_path,
                          std::size_t reserve) {
  const std::vector<std::string> parts = normal_host_components(host_path);
  // The drive whose root is the longest prefix of the path.
  int best_drive = -1;
  std::size_t best_depth = 0;
  for (int drive = 0; drive < 26; ++drive) {
    if (!state.drives.mapped(drive)) continue;
    const std::vector<std::string> root = normal_host_components(state.drives.roots[static_cast<std::size_t>(drive)]);
    if (root.size() > parts.size() || !std::equal(root.begin(), root.end(), parts.begin())) continue;
    if (best_drive < 0 || root.size() > best_depth) {
      best_drive = drive;
      best_depth = root.size();
    }
  }
  if (best_drive < 0) return kDosPathNotFound;
  std::string host = state.drives.roots[static_cast<std::size_t>(best_drive)];
  for (int pass = 0; pass < 2; ++pass) {
    const bool use_aliases = pass == 1;
    std::string text{static_cast<char>('A' + best_drive), ':', '\\'};
    std::string dir = host;
    bool failed = false;
    for (std::size_t i = best_depth; i < parts.size(); ++i) {
      std::string cp437;
      const bool ok = host_name_to_cp437(parts[i], cp437);
      std::string name = dos_upper(cp437);
      if (!ok || (use_aliases && !fits_8_3(cp437))) {
        std::vector<HostEntry> entries;
        const HostEntry* found = nullptr;
        if (list_host_directory(dir, entries) == kOk) {
          for (const HostEntry& entry : entries) {
            if (entry.host_name == parts[i]) found = &entry;
          }
        }
        if (found != nullptr) {
          name = found->dos_name;
        } else if (!ok) {
          failed = true;
          break;
        }
      }
      if (i > best_depth) text += '\\';
      text += name;
      // The long name leads to this host name without a listing (an alias
      // may come to stand for another file).
      if (ok && name == dos_upper(cp437)) remember_host_name(dir, name, parts[i]);
      dir = join_host(dir, parts[i]);
    }
    if (!failed && text.size() + (pass == 0 ? reserve : 0) <= kDosMaxPath) {
      dos_path = text;
      return kOk;
    }
  }
  return kDosPathNotFound;
}

std::string dos_form_of_host_name(std::string_view name) {
  if (is_ascii(name)) return std::string(name);
  std::size_t broken = 0;
  const std::string valid = utf8_to_cp437(name, '\0', &broken);
  for (std::size_t pos = 0; pos < name.size();) {
    const cp437_detail::Utf8Step step = cp437_detail::decode_utf8(name.data(), name.size(), pos);
    if (step.length == 0) return std::string(name);  // not UTF-8: taken as CP437 bytes
    pos += step.length;
  }
  if (broken == 0) return valid;
  std::string host(name);
  if (!host.starts_with('/')) {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) != nullptr) host = join_host(buffer, host);
  }
  struct stat info {};
  std::string dos;
  if (stat(host.c_str(), &info) == 0 && host_path_to_dos(dos_state(), host, dos) == kOk) return dos;
  return utf8_to_cp437(name, '_');
}

}  // namespace tavo
