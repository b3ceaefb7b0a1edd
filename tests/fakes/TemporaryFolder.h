/*
 * Claims a uniquely named directory on construction and deletes it with its contents on
 * destruction, so a test's files last as long as the object.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace tikirama::fakes {

// A new, empty folder in the system's temporary folder, removed with
// everything in it when the test is over.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix = "tikirama-test") {
    const auto base = std::filesystem::temp_directory_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // create_directory returns false for a name already taken, so the next suffix is tried. After
    // 1000 failures the path stays empty.
    for (int attempt = 0; path_.empty() && attempt < 1000; ++attempt) {
      const auto candidate = base / (prefix + "-" + std::to_string(stamp) + "-" + std::to_string(attempt));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) path_ = candidate.string();
    }
  }
  ~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  // A copy would hold the same path, and the first destructor would delete the folder under the
  // other.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string FilePath(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

}  // namespace tikirama::fakes
