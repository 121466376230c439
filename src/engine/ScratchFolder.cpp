/*
 * Makes a uniquely named folder under the system's temporary directory and deletes its tree again
 * in the destructor; mkdtemp fills in the X's in place, hence the writable, zero-terminated copy
 * of the pattern.
 */
#include "engine/ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wordspine-scratch-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back(0);
  if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot create a temporary folder in " + pattern);
  path_ = buffer.data();
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
