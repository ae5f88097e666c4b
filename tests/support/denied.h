#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace support {

/// While it lives, this thread is denied the permissions on the path, even as root. Capabilities
/// belong to a thread, so others keep them.
class Denied {
 public:
  Denied(std::filesystem::path path, std::filesystem::perms denied)
      : _path(std::move(path)), _denied(denied) {
    syscall(SYS_capget, &_header, _capabilities);
    __user_cap_data_struct lesser[_LINUX_CAPABILITY_U32S_3];
    std::ranges::copy(_capabilities, lesser);
    lesser[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &_header, lesser);
    std::filesystem::permissions(_path, _denied, std::filesystem::perm_options::remove);
  }
  Denied(const Denied&) = delete;
  Denied& operator=(const Denied&) = delete;
  ~Denied() {
    std::error_code gone;  // a test may have lost the file meanwhile
    std::filesystem::permissions(_path, _denied, std::filesystem::perm_options::add, gone);
    syscall(SYS_capset, &_header, _capabilities);
  }

 private:
  std::filesystem::path _path;
  std::filesystem::perms _denied;
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct _capabilities[_LINUX_CAPABILITY_U32S_3]{};
};

/// This thread can't write into the folder, but can read what is there.
struct WriteProtected : Denied {
  explicit WriteProtected(std::filesystem::path folder)
      : Denied(std::move(folder), std::filesystem::perms::owner_write) {}
};

/// This thread can see the file but not read it.
struct ReadProtected : Denied {
  explicit ReadProtected(std::filesystem::path file)
      : Denied(std::move(file), std::filesystem::perms::owner_read) {}
};

}  // namespace support
