#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace support {

/// While it lives, this thread can't write into the folder, even as root, but can read what is
/// there. Capabilities belong to a thread, so others may still write.
class WriteProtected {
 public:
  explicit WriteProtected(std::filesystem::path folder) : _folder(std::move(folder)) {
    syscall(SYS_capget, &_header, _capabilities);
    __user_cap_data_struct lesser[_LINUX_CAPABILITY_U32S_3];
    std::ranges::copy(_capabilities, lesser);
    lesser[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &_header, lesser);
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
  }
  WriteProtected(const WriteProtected&) = delete;
  WriteProtected& operator=(const WriteProtected&) = delete;
  ~WriteProtected() {
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    syscall(SYS_capset, &_header, _capabilities);
  }

 private:
  std::filesystem::path _folder;
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct _capabilities[_LINUX_CAPABILITY_U32S_3]{};
};

}  // namespace support
