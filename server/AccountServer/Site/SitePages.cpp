/*
 * Builds the account site's HTML as strings, keeping no state besides the site address. A page
 * with a form gathers its fields from the small input helpers, passes them to Form, which adds the
 * target and the CSRF token, and hands the result to Page for the shared head, navigation and
 * footer. The helpers and Page join markup as it comes, so a value from outside has to be escaped
 * where it enters. Messages go between the heading and the form, so a refused form can be shown
 * again with its error.
 */
#include "AccountServer/Site/SitePages.h"

#include "AccountServer/Auth/CredentialRules.h"
#include "AccountServer/Site/Html.h"

namespace Korvel::AccountServer {
namespace {

// Either message may be empty and then leaves no markup; with both set, the notice comes first.
// The roles make screen readers announce an error at once and a notice when they are idle.
std::string Messages(const SitePages::FormState& form)
{
    std::string html;
    if (!form.notice.empty())
        html += "<p class=\"notice\" role=\"status\">" + Html::Escape(form.notice) + "</p>\n";
    if (!form.error.empty())
        html += "<p class=\"error\" role=\"alert\">" + Html::Escape(form.error) + "</p>\n";
    return html;
}

// The id doubles as the posted field name, so "identifier" here is the name the form handler
// receives. Only the value is escaped; id, label and autocomplete go in as they are and must be
// ready markup, as the literals passed below are.
std::string TextInput(std::string_view id, std::string_view label, std::string_view value, std::size_t maxLength,
    std::string_view autocomplete)
{
    return "<label for=\"" + std::string(id) + "\">" + std::string(label) + "</label>\n<input id=\"" + std::string(id)
        + "\" name=\"" + std::string(id) + "\" maxlength=\"" + std::to_string(maxLength) + "\" autocomplete=\""
        + std::string(autocomplete) + "\" required value=\"" + Html::Escape(value) + "\">\n";
}

// Takes no value, so a typed password is never written back into a page and has to be entered
// again after an error. Both length limits act only in the browser; a request sent without the
// form ignores them.
std::string PasswordInput(std::string_view label, std::string_view autocomplete, std::size_t minLength)
{
    return "<label for=\"password\">" + std::string(label)
        + "</label>\n<input id=\"password\" name=\"password\" type=\"password\" minlength=\"" + std::to_string(minLength)
        + "\" maxlength=\"" + std::to_string(CredentialRules::MaxPasswordLength) + "\" autocomplete=\""
        + std::string(autocomplete) + "\" required>\n";
}

std::string IdentifierInput(std::string_view value)
{
    return TextInput("identifier", "Email hoặc tên tài khoản", value, CredentialRules::MaxIdentifierLength, "username");
}

std::string DisplayNameInput(std::string_view value)
{
    return TextInput("displayName", "Tên hiển thị", value, CredentialRules::MaxDisplayNameLength, "nickname");
}

std::string Button(std::string_view label, std::string_view cssClass = "")
{
    // With "danger" this becomes class="danger" after a leading space; an empty class leaves the
    // attribute out altogether.
    const std::string classAttribute = cssClass.empty() ? "" : " class=\"" + std::string(cssClass) + "\"";
    return "<button type=\"submit\"" + classAttribute + ">" + std::string(label) + "</button>\n";
}

}  // namespace

// Keeps a reference, so the address must outlive the pages.
SitePages::SitePages(const SiteAddress& site) : site_(site) {}

std::string SitePages::Page(std::string_view title, const std::string& content) const
{
    return "<!doctype html>\n<html lang=\"vi\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
        + std::string(title) + " · Korvel</title>\n<link rel=\"stylesheet\" href=\"" + site_.Path("/site.css")
        + "\">\n</head>\n<body>\n<header><a class=\"brand\" href=\"" + site_.Path("/")
        + "\">Korvel</a><nav><a href=\"" + site_.Path("/register") + "\">Đăng ký</a><a href=\""
        + site_.Path("/account") + "\">Tài khoản</a></nav></header>\n<main>\n" + content
        + "</main>\n<footer>Korvel · Word Connect</footer>\n</body>\n</html>\n";
}

// The action is a path within the site, such as "/account/name". The token travels as the hidden
// field "csrf", and the fields must bring their own submit button.
std::string SitePages::Form(std::string_view action, const std::string& csrfToken, const std::string& fields) const
{
    return "<form method=\"post\" action=\"" + site_.Path(action) + "\">\n<input type=\"hidden\" name=\"csrf\" value=\""
        + Html::Escape(csrfToken) + "\">\n" + fields + "</form>\n";
}

std::string SitePages::HomePage(std::string_view notice) const
{
    FormState state;
    state.notice = std::string(notice);
    return Page("Tài khoản Word Connect",
        "<h1>Tài khoản Korvel cho Word Connect</h1>\n" + Messages(state)
            + "<p>Đăng nhập trong trò chơi để lưu tiến trình lên đám mây và chơi tiếp trên thiết bị khác.</p>\n"
              "<p><a class=\"action\" href=\""
            + site_.Path("/register") + "\">Đăng ký tài khoản</a> <a class=\"action\" href=\"" + site_.Path("/account")
            + "\">Quản lý tài khoản</a></p>\n");
}

std::string SitePages::RegisterPage(const FormState& form) const
{
    // The label spells out the length range as fixed text, while the input takes its limits from
    // CredentialRules, so a change there needs a change here too.
    const std::string fields = IdentifierInput(form.identifier) + DisplayNameInput(form.displayName)
        + PasswordInput("Mật khẩu (8–72 ký tự)", "new-password", CredentialRules::MinNewPasswordLength)
        + Button("Đăng ký");
    return Page("Đăng ký",
        "<h1>Đăng ký tài khoản Korvel</h1>\n" + Messages(form) + Form("/register", form.csrfToken, fields)
            + "<p>Đã có tài khoản? <a href=\"" + site_.Path("/account") + "\">Đăng nhập</a></p>\n");
}

std::string SitePages::SignInPage(const FormState& form) const
{
    // A minimum of 1 asks only for a non-empty password, so one shorter than today's minimum for
    // new passwords can still be submitted.
    const std::string fields = IdentifierInput(form.identifier) + PasswordInput("Mật khẩu", "current-password", 1)
        + Button("Đăng nhập");
    return Page("Đăng nhập",
        "<h1>Đăng nhập tài khoản Korvel</h1>\n" + Messages(form) + Form("/account/sign-in", form.csrfToken, fields)
            + "<p>Chưa có tài khoản? <a href=\"" + site_.Path("/register") + "\">Đăng ký</a></p>\n");
}

// The form supplies only the token and the messages; the name field is filled from the stored
// account, not from form.displayName.
std::string SitePages::AccountPage(const Account& account, const FormState& form) const
{
    // The parentheses around the Google choice are needed, since + binds tighter than ?: and would
    // otherwise become part of the condition.
    const std::string details = "<dl>\n<dt>Tên hiển thị</dt><dd id=\"display-name\">" + Html::Escape(account.displayName)
        + "</dd>\n<dt>Tài khoản Korvel</dt><dd>" + Html::Escape(account.identifier.value_or("Chưa có"))
        + "</dd>\n<dt>Google Play</dt><dd>" + (account.GoogleLinked() ? "Đã liên kết" : "Chưa liên kết")
        + "</dd>\n</dl>\n";
    const std::string rename = "<h2>Đổi tên hiển thị</h2>\n"
        + Form("/account/name", form.csrfToken, DisplayNameInput(account.displayName) + Button("Lưu tên hiển thị"));
    const std::string signOut = "<h2>Đăng xuất</h2>\n<p>Kết thúc mọi phiên đăng nhập, trên trang này và trong trò chơi.</p>\n"
        + Form("/account/sign-out", form.csrfToken, Button("Đăng xuất khỏi mọi thiết bị"));
    // A ticked box posts confirm=yes and an unticked one posts nothing. The required attribute
    // holds back only the browser, so the handler has to look at the field itself.
    const std::string remove = "<h2>Xóa tài khoản</h2>\n"
        + Form("/account/delete", form.csrfToken,
            "<label class=\"check\"><input type=\"checkbox\" name=\"confirm\" value=\"yes\" required> Tôi hiểu rằng "
            "tài khoản và tiến trình trên đám mây sẽ bị xóa vĩnh viễn.</label>\n"
                + Button("Xóa tài khoản", "danger"));
    return Page("Tài khoản", "<h1>Tài khoản của bạn</h1>\n" + Messages(form) + details + rename + signOut + remove);
}

std::string SitePages::MessagePage(std::string_view title, std::string_view message) const
{
    // The title is escaped in both places because Page inserts it as given.
    return Page(Html::Escape(title),
        "<h1>" + Html::Escape(title) + "</h1>\n<p>" + Html::Escape(message) + "</p>\n<p><a href=\"" + site_.Path("/")
            + "\">Về trang chủ</a></p>\n");
}

// The view points at a string literal, which lives as long as the program, so callers may keep it.
// The class names here (notice, error, brand, action, check, danger) must match those in the
// markup above.
std::string_view SitePages::StyleSheet()
{
    return R"css(body{margin:0;font-family:system-ui,sans-serif;background:#0f1a2e;color:#e6edf5;line-height:1.5}
header{display:flex;justify-content:space-between;align-items:center;padding:12px 20px;background:#14213a}
header a{color:#e6edf5;text-decoration:none;margin-left:16px}.brand{font-weight:700;margin-left:0}
main{max-width:520px;margin:24px auto;padding:0 20px}h1{color:#38bdf8;font-size:1.5rem}h2{font-size:1.1rem;margin-top:28px}
label{display:block;margin-top:12px}input{box-sizing:border-box;width:100%;padding:10px;border-radius:10px;border:1px solid #38507a;background:#1f2b45;color:#fff;font-size:1rem}
label.check input{width:auto;margin-right:8px}button,.action{display:inline-block;margin-top:16px;padding:10px 18px;border:0;border-radius:14px;background:#2563eb;color:#fff;font-size:1rem;text-decoration:none;cursor:pointer}
button.danger{background:transparent;border:2px solid #ef4444;color:#ef4444}.notice{color:#22c55e}.error{color:#f87171}
dl{display:grid;grid-template-columns:auto 1fr;gap:4px 16px}dt{color:#94a3b8}dd{margin:0}a{color:#38bdf8}
footer{text-align:center;color:#64748b;padding:24px}
)css";
}

}  // namespace Korvel::AccountServer
