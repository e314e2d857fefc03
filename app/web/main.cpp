// The program's entry in a browser: started while the player reads the warning, it waits for
// the page's choices, then runs the start-up sequence on the application object, as on the
// desktop.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/Subtitles.h"
#include "platform/Translations.h"
#include "platform/web/Page.h"
#include "platform/web/Storage.h"
#include "platform/web/WarmUp.h"
#include "platform/web/WebApplication.h"
#include "ui/Unit1.h"

int main() {
    // The page gives "--gentle" for "Play gently", "--subtitles=LANG" for the player's choice of
    // subtitles, and "--seed=N" when its address fixes the random seed (for tests).
    WarmUp(CreditLine);
    pn_wait_for_choice();
    char* options = pn_options();
    const std::string given(options ? options : "");
    std::string subtitles;
    std::free(options);
    const char* const blanks = " \t\r\n";
    for (size_t at = given.find_first_not_of(blanks); at != std::string::npos;
         at = given.find_first_not_of(blanks, at)) {
        const size_t stop = std::min(given.find_first_of(blanks, at), given.size());
        const std::string word = given.substr(at, stop - at);
        at = stop;
        if (word == "--gentle") GentleMode = true;
        if (word.rfind("--subtitles=", 0) == 0) subtitles = word.substr(12);
        if (word.rfind("--seed=", 0) == 0) SetRandomizeSeed(std::strtoull(word.c_str() + 7, nullptr, 10));
    }
    InstallTranslations();
    Application->Initialize();
    Application->SetTitle("ぽろねか");
    // Before the window is built, so that its caption and buttons get their subtitles too.
    if (!subtitles.empty()) Subtitles::Load(subtitles, {WebFiles::LangFolder});
    Application->CreateForm(Form1);
    pn_count(PlayRecord.PlayCount);
    // The page turns the loop from here on; the play's end comes back to this function.
    WebApplication::RunInPage([] {
        pn_ended(PlayRecord.PlayCount, Storage::CountKept() ? 1 : 0);
        delete Application;
        Application = nullptr;
    });
    return 0;
}
