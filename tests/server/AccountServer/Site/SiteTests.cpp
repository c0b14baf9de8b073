/*
 * Walks through the site's pages as a browser would, with cookies and form tokens kept between
 * requests, and checks the effect through the game's API. The usual course is to get a page, which
 * brings the form's token, and then post the form; a success answers 303 with the next page. Site
 * and API work on the same accounts, so a rename, a sign-out or a deletion made on the site must
 * show in API replies.
 */
#include "server/Support/ServerFixture.h"
#include "server/Support/SiteSession.h"

#include <algorithm>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SiteTest : public ServerFixture {
protected:
    // Each call gives a separate session, so two of them act as two browsers.
    SiteSession Browser() const { return SiteSession(server_->Port(), certificate_.caFile); }

    // Registers through the form; the session is then signed in.
    void RegisterThroughTheForm(SiteSession& browser, const std::string& identifier, const std::string& name)
    {
        // The page has to be fetched first, since a post without its token and cookie is answered
        // 403. A failed ASSERT here ends this helper and not the test that called it.
        ASSERT_EQ(browser.Get("/register").status, 200);
        const auto done = browser.Post(
            "/register", {{"identifier", identifier}, {"displayName", name}, {"password", "correct horse"}});
        ASSERT_EQ(done.status, 303) << done.body;
        EXPECT_EQ(done.location, "/account?done=registered");
    }
};

TEST_P(SiteTest, HomePageLinksToRegistrationAndTheAccountPage)
{
    SiteSession browser = Browser();
    const auto home = browser.Get("/");
    ASSERT_EQ(home.status, 200);
    EXPECT_TRUE(Contains(home.body, "<html lang=\"vi\">"));
    EXPECT_TRUE(Contains(home.body, "href=\"/register\""));
    EXPECT_TRUE(Contains(home.body, "href=\"/account\""));
    EXPECT_EQ(browser.Get("/no-such-page").status, 404);
}

TEST_P(SiteTest, PagesTellBrowsersToKeepToHttps)
{
    SiteSession browser = Browser();
    // Pages, a static file and a 404 alike: the header must not depend on which part of the site
    // answers.
    for (const char* page : {"/", "/register", "/account", "/site.css", "/no-such-page"}) {
        const auto reply = browser.Get(page);
        const auto found = reply.headers.find("Strict-Transport-Security");
        ASSERT_NE(found, reply.headers.end()) << page;
        EXPECT_EQ(found->second, "max-age=31536000") << page;
    }
}

// Server processes behind a load balancer share the form key through the database, and a
// restart keeps it: a form fetched from one is accepted by another.
TEST_P(SiteTest, AFormFetchedFromOneServerIsAcceptedByAnotherOnTheSameDatabase)
{
    // A store of its own on the same database, so the two servers have only stored data in common
    // and nothing in memory.
    const std::unique_ptr<AccountStore> otherStore = database_->Open();
    TestServer other(ServerOptions{}, certificate_, *otherStore, &devProvider_, clock_);
    SiteSession browser = Browser();
    ASSERT_EQ(browser.Get("/register").status, 200);
    // The session keeps its cookies and the form it fetched; only the server it talks to changes.
    browser.SwitchTo(other.Port());
    const auto done = browser.Post(
        "/register", {{"identifier", "hai-may"}, {"displayName", "Hai"}, {"password", "correct horse"}});
    EXPECT_EQ(done.status, 303) << done.body;

    ASSERT_EQ(browser.Get("/account").status, 200);
    Restart(ServerOptions{}, &devProvider_);
    // The port is read again after the restart. The post then uses the form fetched before it,
    // from the other server, so both the sign-in and the form token must have outlived the
    // process.
    browser.SwitchTo(server_->Port());
    EXPECT_EQ(browser.Post("/account/name", {{"displayName", "Sau khi khởi động lại"}}).status, 303);
}

TEST_P(SiteTest, RegistrationNeedsTheFormsCsrfToken)
{
    SiteSession browser = Browser();
    const httplib::Params fields{{"identifier", "csrf-user"}, {"displayName", "A"}, {"password", "correct horse"}};
    // The `false` leaves the token out of the post.
    EXPECT_EQ(browser.Post("/register", fields, false).status, 403) << "no token at all";
    ASSERT_EQ(browser.Get("/register").status, 200);
    SiteSession other = Browser();
    ASSERT_EQ(other.Get("/register").status, 200);
    // The token of the fetched form stays, its cookie goes.
    other.ForgetCookies();
    EXPECT_EQ(other.Post("/register", fields).status, 403) << "a token without its cookie";
    // A 403 could still have left an account behind; the refused sign-in shows that neither post
    // made one.
    EXPECT_EQ(Client().Post("/auth/korvel", {{"identifier", "csrf-user"}, {"password", "correct horse"}}).status, 401);
}

TEST_P(SiteTest, SessionCookieIsHttpOnlySecureAndStrict)
{
    SiteSession browser = Browser();
    ASSERT_EQ(browser.Get("/register").status, 200);
    const auto done =
        browser.Post("/register", {{"identifier", "cookie"}, {"displayName", "Bánh"}, {"password", "correct horse"}});
    ASSERT_EQ(done.status, 303);
    // Looked for in the reply to the registration itself, which signs the browser in without a
    // further step.
    const auto session = std::find_if(done.setCookies.begin(), done.setCookies.end(),
        [](const std::string& cookie) { return cookie.starts_with("korvel_session="); });
    ASSERT_NE(session, done.setCookies.end());
    EXPECT_TRUE(Contains(*session, "; HttpOnly")) << *session;
    EXPECT_TRUE(Contains(*session, "; Secure")) << *session;
    EXPECT_TRUE(Contains(*session, "; SameSite=Strict")) << *session;
    const auto account = browser.Get("/account?done=registered");
    EXPECT_TRUE(Contains(account.body, "<dd id=\"display-name\">Bánh</dd>")) << account.body;
}

TEST_P(SiteTest, SignInAndChangeTheDisplayNameThatTheGameThenReads)
{
    ApiClient api = Client();
    const std::string token = api.Register("doi-ten", "correct horse", "Cũ").at("token");
    SiteSession browser = Browser();
    ASSERT_EQ(browser.Get("/account").status, 200);
    EXPECT_EQ(browser.Post("/account/sign-in", {{"identifier", "doi-ten"}, {"password", "wrong one"}}).status, 401);
    // In capitals on purpose: the case of an identifier does not matter at sign-in.
    const auto signedIn = browser.Post("/account/sign-in", {{"identifier", "DOI-TEN"}, {"password", "correct horse"}});
    ASSERT_EQ(signedIn.status, 303);
    // Fetched again because the forms posted below belong to the page of a signed-in account.
    ASSERT_EQ(browser.Get("/account").status, 200);

    // Blanks alone do not make a name.
    EXPECT_EQ(browser.Post("/account/name", {{"displayName", "  "}}).status, 400);
    const auto renamed = browser.Post("/account/name", {{"displayName", "<b>Mới</b>"}});
    ASSERT_EQ(renamed.status, 303);
    const auto page = browser.Get(renamed.location);
    EXPECT_TRUE(Contains(page.body, "&lt;b&gt;Mới&lt;/b&gt;")) << "outside text is escaped";
    // The name is stored as it was typed and escaped only where the page shows it. Escaping before
    // storing would give the game `&lt;b&gt;` here.
    EXPECT_EQ(api.Get("/progress", token).body.at("profile").at("displayName"), "<b>Mới</b>");
}

TEST_P(SiteTest, SignOutEverywhereEndsTheGamesSessionsToo)
{
    ApiClient api = Client();
    SiteSession browser = Browser();
    RegisterThroughTheForm(browser, "ra-di", "Ra Đi");
    // A second session of the same account, with a token the browser knows nothing of.
    const std::string gameToken =
        api.Post("/auth/korvel", {{"identifier", "ra-di"}, {"password", "correct horse"}}).body.at("token");
    ASSERT_EQ(browser.Get("/account").status, 200);
    const auto out = browser.Post("/account/sign-out", {});
    ASSERT_EQ(out.status, 303);
    EXPECT_TRUE(browser.Cookie("korvel_session").empty());
    // The sign-out went through the browser, yet the game's token is refused too: all sessions of
    // the account end, not just the one that asked.
    EXPECT_EQ(api.Get("/progress", gameToken).status, 401);
    EXPECT_FALSE(Contains(browser.Get("/account").body, "display-name")) << "back at the sign-in form";
}

TEST_P(SiteTest, DeletingTheAccountNeedsTheConfirmationAndRemovesIt)
{
    ApiClient api = Client();
    SiteSession browser = Browser();
    RegisterThroughTheForm(browser, "xoa", "Xóa");
    ASSERT_EQ(browser.Get("/account").status, 200);
    // Without the `confirm` field the request is refused, and the sign-in after it shows that the
    // account is still there.
    EXPECT_EQ(browser.Post("/account/delete", {}).status, 400);
    EXPECT_EQ(api.Post("/auth/korvel", {{"identifier", "xoa"}, {"password", "correct horse"}}).status, 200);
    const auto deleted = browser.Post("/account/delete", {{"confirm", "yes"}});
    ASSERT_EQ(deleted.status, 303);
    EXPECT_EQ(deleted.location, "/?done=deleted");
    // The same sign-in that gave 200 before the deletion.
    EXPECT_EQ(api.Post("/auth/korvel", {{"identifier", "xoa"}, {"password", "correct horse"}}).status, 401);
    // The identifier is free again.
    api.Register("xoa");
}

INSTANTIATE_FOR_EVERY_BACKEND(SiteTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
