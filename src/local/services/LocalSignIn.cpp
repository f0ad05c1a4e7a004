/*
 * Signs a local test account in to two services, a social network and a games service, after a
 * question in a dialog. Both follow the same path: the mode from the control is looked at first,
 * then the dialog is asked, then the credential store is written, and the result goes to the
 * caller through answers, which Poll drives. The credential store carries the state that outlasts
 * a run, while loggedIn and authenticated cover only this one. Account ids are kept apart from the
 * login marks, so signing out and in again leads to the same account.
 */
#include "local/services/LocalSignIn.h"

#include "platform/device/Device.h"
#include "platform/device/RandomId.h"

namespace local {

namespace {

using Kind = platform::ServiceMode::Kind;

// Draws a random id on the first call and stores it; later calls find it under the key. An empty
// stored id counts as none and is replaced.
std::string StableId(platform::CredentialStore& credentials, const char* key, const char* prefix) {
    if (auto id = credentials.Get(key); id && !id->empty()) return *id;
    std::string id = prefix + platform::RandomHex(8);
    credentials.Set(key, id);
    return id;
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control,
                                       platform::CredentialStore& credentials, const SignInTokens& tokens)
    : dialogs(dialogs), control(control), credentials(credentials), tokens(tokens) {}

void LocalSocialNetwork::Initialize(const std::string&, std::function<void()> onReady) {
    answers.Next([this, onReady = std::move(onReady)] {
        // Decided when the queued answer runs, not at the call. onReady comes in fail mode too, so
        // the caller has to ask IsInitialized; until then LogIn answers with an error.
        initialized = control.Get("social").kind != Kind::Fail;
        if (onReady) onReady();
    });
}

LocalSocialNetwork::LoginResult LocalSocialNetwork::LoggedIn() {
    LoginResult result;
    // The id comes first because the token is issued for it.
    result.userId = StableId(credentials, UserIdKey, "local-");
    // A token of its own for every login, so that one past its time never comes back.
    result.accessToken = tokens.Issue(Kind, result.userId);
    credentials.Set("social.accessToken", result.accessToken);
    // For the id local-1 and the token t this gives {"user_id":"local-1","access_token":"t"}.
    result.rawResult = R"({"user_id":")" + result.userId + R"(","access_token":")" + result.accessToken + R"("})";
    loggedIn = true;
    return result;
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>&, std::function<void(const LoginResult&)> onDone) {
    platform::ServiceMode mode = control.Get("social");
    // The delay is fixed at the call, so a mode changed while the dialog is open does not alter
    // it. The lambda is copied into the dialog's callback and carries onDone along.
    auto answer = [this, onDone, delay = Deferred::DelayOf(mode)](LoginResult result) {
        answers.After(delay, [onDone, result] {
            if (onDone) onDone(result);
        });
    };
    // Before a :: only types and namespaces are looked up, so Kind here is the alias of the mode's
    // kind, although the class has a string constant of the same name.
    if (mode.kind == Kind::Fail || !initialized) {
        answer(LoginResult{"The social network cannot be reached"});
        return;
    }
    if (mode.kind == Kind::Cancel) {
        answer(LoginResult{.cancelled = true});
        return;
    }
    platform::ServiceDialogs::Question question{
        "social", "Sign in", "Sign in with a local test account? Nothing leaves this machine.", "Sign in", "Cancel"};
    dialogs.Ask(question, [this, answer, alive = std::weak_ptr<int>(lifetime)](bool confirmed) {
        // The dialogs are borrowed and may answer later than this object lives; the expired
        // pointer is the sign not to touch it.
        if (alive.expired()) return;
        if (!confirmed) return answer(LoginResult{.cancelled = true});
        credentials.Remove("social.accessToken");
        // The login takes effect here; with a delay IsLoggedIn is true before onDone runs.
        answer(LoggedIn());
    });
}

// Only the presence of a stored token counts: LoggedIn then issues a new one in its place. Cancel
// mode does not prevent this, and the login already holds when onDone is called.
void LocalSocialNetwork::RestoreLogin(std::function<void(const LoginResult&)> onDone) {
    LoginResult result;
    if (control.Get("social").kind == Kind::Fail || !credentials.Get("social.accessToken"))
        result.error = "No remembered login";
    else
        result = LoggedIn();
    answers.Next([onDone = std::move(onDone), result] {
        if (onDone) onDone(result);
    });
}

void LocalSocialNetwork::LogOut() {
    // The user id stays stored, so the next login is the same account again.
    credentials.Remove("social.accessToken");
    loggedIn = false;
}

void LocalSocialNetwork::ProfilePicture(std::function<void(const std::string&, const std::string&)> onDone) {
    std::string error = picture.empty() ? "The local account has no picture" : "";
    // Error and bytes are copied at the call, and one of them is empty; a picture set before the
    // next Poll does not change this answer.
    answers.Next([onDone = std::move(onDone), error, bytes = error.empty() ? picture : std::string()] {
        if (onDone) onDone(error, bytes);
    });
}

LocalGamesSignIn::LocalGamesSignIn(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control,
                                   platform::CredentialStore& credentials, const SignInTokens& tokens)
    : dialogs(dialogs), control(control), credentials(credentials), tokens(tokens) {}

void LocalGamesSignIn::SignedIn() {
    // Called for its effect: it makes sure an id is stored for UserId and IdToken to read.
    StableId(credentials, UserIdKey, "g-");
    credentials.Set("games.signedIn", "1");
    authenticated = true;
}

void LocalGamesSignIn::Authenticate(bool mayPrompt, std::function<void(Status)> onDone) {
    platform::ServiceMode mode = control.Get("games");
    auto answer = [this, onDone, delay = Deferred::DelayOf(mode)](Status status) {
        answers.After(delay, [onDone, status] {
            if (onDone) onDone(status);
        });
    };
    if (mode.kind == Kind::Fail) return answer(Status::Failed);
    if (mode.kind == Kind::Cancel) return answer(Status::Canceled);
    // A remembered player is signed in without a dialog, whatever mayPrompt says. A missing entry
    // compares unequal to "1" and goes on to the prompt, or to Failed when prompting is not
    // allowed.
    if (credentials.Get("games.signedIn") == "1") {
        SignedIn();
        return answer(Status::Success);
    }
    if (!mayPrompt) return answer(Status::Failed);
    platform::ServiceDialogs::Question question{
        "games", "Games service", "Sign in as the local player? Nothing leaves this machine.", "Sign in", "Cancel"};
    dialogs.Ask(question, [this, answer, alive = std::weak_ptr<int>(lifetime)](bool confirmed) {
        if (alive.expired()) return;
        if (!confirmed) return answer(Status::Canceled);
        SignedIn();
        answer(Status::Success);
    });
}

void LocalGamesSignIn::SignOut() {
    credentials.Remove("games.signedIn");
    authenticated = false;
}

std::string LocalGamesSignIn::IdToken() const {
    if (!authenticated && credentials.Get("games.signedIn") != "1") return {};
    auto id = credentials.Get(UserIdKey);
    if (!id || id->empty()) return {};
    return tokens.Issue(Kind, *id);
}

// Stricter than IdToken: a player who is only remembered has a token but an empty UserId until
// Authenticate succeeds.
std::string LocalGamesSignIn::UserId() const {
    if (!authenticated) return {};
    return credentials.Get(UserIdKey).value_or("");
}

} // namespace local
