/*
 * Maps a host errno value to a DOS error in one switch, where several host codes share one result.
 * The kind of access matters only for EIO and for values that have no case of their own.
 */
#include "platform/dos/host_error.h"

#include <cerrno>

#include "platform/dos/dos_error.h"

namespace tavo {

ErrorCode dos_error_from_errno(int error, HostAccess access) {
  switch (error) {
    case 0: return kOk;
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY: return kDosAccessDenied;
    case EBADF: return kDosInvalidHandle;
    case ENOMEM: return kDosNotEnoughMemory;
    case EXDEV: return kDosNotSameDevice;
    case EROFS: return kDosWriteProtected;
    case ENXIO:
    case ENODEV: return kDosDriveNotReady;
    case EPIPE: return kDosWriteFault;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDosDiskWriteError;
    // Only a read gets kDosReadFault here. EIO on a write or a lookup gives kDosGeneralFailure and
    // does not reach the default below.
    case EIO: return access == HostAccess::kRead ? kDosReadFault : kDosGeneralFailure;
    default:
      if (access == HostAccess::kRead) return kDosDiskReadError;
      if (access == HostAccess::kWrite) return kDosDiskWriteError;
      return kDosGeneralFailure;
  }
}

}  // namespace tavo
