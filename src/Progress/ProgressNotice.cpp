/*
 * Turns the store's current fault into one Vietnamese sentence for the player. The sentence
 * depends on what is at stake: a change still waiting to be saved, a store that cannot be read, or
 * a folder that cannot be written.
 */
#include "Progress/ProgressNotice.h"

#include "Progress/ProgressStore.h"

namespace Korvel::WordConnect {

std::optional<std::string> ProgressNotice::Current()
{
    const std::optional<Platform::StorageFault> fault = ProgressStore::StoreFault();
    if (!fault)
        return std::nullopt;
    const std::string reason = Reason(*fault);
    // Pending changes win: when the store is unreadable as well, the player still gets the save
    // message.
    if (ProgressStore::SavePending())
        return "Không lưu được tiến độ: " + reason + ". Sẽ tự thử lại sau vài giây.";
    if (!ProgressStore::StoreReadable())
        return "Không đọc được dữ liệu đã lưu: " + reason + ".";
    return "Không ghi được vào thư mục dữ liệu: " + reason + ". Tiến độ mới được giữ tạm.";
}

std::string ProgressNotice::Reason(const Platform::StorageFault& fault)
{
    using Kind = Platform::StorageFault::Kind;
    switch (fault.kind()) {
    case Kind::DiskFull: return "ổ đĩa đã đầy";
    case Kind::ReadOnly: return "thư mục chỉ cho phép đọc";
    case Kind::PermissionDenied: return "không có quyền truy cập";
    case Kind::NotAFolder: return "đường dẫn dữ liệu không phải là thư mục";
    case Kind::InUse: return "tệp đang bị chương trình khác khóa";
    case Kind::ExposedKeyFile: return "tệp khóa thiết bị để người khác đọc được";
    case Kind::IoError: return "lỗi đọc ghi ổ đĩa";
    // Leaves the switch for the general wording below, which also answers for a value outside the
    // enum.
    case Kind::Other: break;
    }
    return "lỗi lưu trữ";
}

}  // namespace Korvel::WordConnect
