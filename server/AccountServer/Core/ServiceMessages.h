/*
 * Keeps the Vietnamese texts for clients in one place. Fixed texts are compile-time views of
 * string literals, and texts that name a field, rule or limit are built by functions that return
 * their own string. The class holds no state and needs no instance. ServiceError takes a
 * std::string, so callers such as DailyService copy a fixed text explicitly before throwing it.
 */
#pragma once

#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The texts the game shows after "Chưa hoàn tất: " and the site shows above its forms.
class ServiceMessages {
public:
    // Malformed JSON and well-formed JSON of the wrong shape have separate texts: "[1]" parses,
    // but it is not an object.
    static constexpr std::string_view InvalidJson = "Dữ liệu gửi lên không phải JSON hợp lệ.";
    static constexpr std::string_view BodyNotObject = "Dữ liệu gửi lên phải là một đối tượng JSON.";
    // Covers an invalid and an expired session alike. DailyService also sends it, with 401, when
    // the store finds no account for a submitted result.
    static constexpr std::string_view InvalidSession = "Phiên đăng nhập không hợp lệ hoặc đã hết hạn.";
    // Names account and password together, so the reply does not tell which of the two was wrong.
    static constexpr std::string_view WrongCredentials = "Sai tài khoản hoặc mật khẩu.";
    static constexpr std::string_view IdentifierTaken = "Tài khoản này đã tồn tại.";
    static constexpr std::string_view AlreadyHasCredentials = "Tài khoản đang dùng đã có mật khẩu Korvel.";
    static constexpr std::string_view GameServicesClash = "Tài khoản Korvel này đã liên kết với tài khoản Google Play khác.";
    // The limit is written into the text, so a change of the accepted body size has to be repeated
    // here.
    static constexpr std::string_view PayloadTooLarge = "Dữ liệu gửi lên vượt quá 64 KiB.";
    static constexpr std::string_view NotJsonMediaType = "Dữ liệu gửi lên phải có Content-Type: application/json.";
    static constexpr std::string_view HeadersTooLarge = "Phần đầu của yêu cầu quá lớn.";
    // ForStatus gives this for 503, apart from InternalError, because waiting a moment may be
    // enough.
    static constexpr std::string_view Overloaded = "Máy chủ đang quá tải. Vui lòng thử lại sau giây lát.";
    static constexpr std::string_view TooManyAttempts = "Thử quá nhiều lần. Vui lòng đợi một lát rồi thử lại.";
    static constexpr std::string_view InternalError = "Lỗi máy chủ. Vui lòng thử lại sau.";
    static constexpr std::string_view NotFound = "Không tìm thấy địa chỉ này.";
    static constexpr std::string_view MethodNotAllowed = "Phương thức này không được hỗ trợ ở địa chỉ này.";
    static constexpr std::string_view BadRequest = "Yêu cầu không hợp lệ.";
    // Rejected and unavailable match the two failures of GameServicesOutcome: the first means the
    // code itself was turned down, the second that the provider could not be asked.
    static constexpr std::string_view GameServicesRejected = "Mã Google Play không hợp lệ hoặc đã hết hạn.";
    static constexpr std::string_view GameServicesUnavailable = "Không kết nối được Google Play. Vui lòng thử lại sau.";
    static constexpr std::string_view GameServicesDisabled = "Máy chủ chưa bật đăng nhập Google Play.";
    static constexpr std::string_view DailyDateInvalid = "Ngày của thử thách phải có dạng YYYY-MM-DD.";
    // Names both open days and the time zone, because the player's own date can differ from
    // Vietnam's. It must agree with DailyService's check.
    static constexpr std::string_view DailyClosed =
        "Chỉ nhận kết quả của thử thách hôm nay hoặc hôm qua (giờ Việt Nam).";
    static constexpr std::string_view DailyScoreNegative = "Điểm không được âm.";
    // Sent for a negative count and for one too large for an int.
    static constexpr std::string_view DailyHintsInvalid = "Số gợi ý đã dùng không hợp lệ.";

    // The text of an error reply that no handler wrote (unknown path, too large a body, …).
    static std::string_view ForStatus(int status);

    static std::string MissingField(std::string_view field);
    static std::string FieldNotText(std::string_view field);
    static std::string FieldNotObject(std::string_view field);
    static std::string FieldNotInteger(std::string_view field);
    static std::string FieldNotNumber(std::string_view field);
    static std::string FieldEmpty(std::string_view field);
    // `minimum` and `maximum` are printed as the limits themselves, both still allowed: the texts
    // say "at least" and "longer than".
    static std::string FieldTooShort(std::string_view field, std::size_t minimum);
    static std::string FieldTooLong(std::string_view field, std::size_t maximum);
    static std::string FieldInvalid(std::string_view field);
    // `rule` is the progress rules' own message ("Invalid level", ...).
    static std::string InvalidProgress(std::string_view rule);
    // `rule` is the wallet rules' own message ("Invalid device", ...).
    static std::string InvalidWallet(std::string_view rule);
    // Both daily limits come from the level's DailyBounds, so the player sees the figure for that
    // day's puzzle.
    static std::string DailyScoreAboveMaximum(int maximum);
    static std::string DailyTimeBelowMinimum(int minimumSeconds);
};

}  // namespace Korvel::AccountServer
