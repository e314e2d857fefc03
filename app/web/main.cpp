// The program's entry in a browser: started while the player reads the warning, it waits for
// the page's choices, then runs the start-up sequence on the application object, as on the
// desktop.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Start.h"
#include "platform/Forms.h"
#include "platform/Translations.h"
#include "platform/web/Page.h"
#include "platform/web/Storage.h"
#include "app/web/WarmUp.h"
#include "ui/Unit1.h"

int main() {
    // The page gives "--gentle" for "Play gently", "--subtitles=LANG" for the player's choice of
    // subtitles, and "--seed=N" when its address fixes the random seed (for tests).
    WarmUp();
    pn_wait_for_choice();
    char* options = pn_options();
    const std::vector<std::string> words = OptionWords(options ? options : "");
    std::free(options);
    PlayChoices choices;
    for (const std::string& word : words) {
        if (word == "--gentle") choices.gentle = true;
        if (word.rfind("--subtitles=", 0) == 0) choices.subtitles = word.substr(12);
        if (word.rfind("--seed=", 0) == 0) choices.seed = std::strtoull(word.c_str() + 7, nullptr, 10);
    }
    InstallTranslations();
    StartPlay(choices);
    pn_count(PlayRecord.PlayCount);
    // The page turns the loop from here on; the play's end comes back here.
    Application->RunDriven([] {
        pn_ended(PlayRecord.PlayCount, Storage::CountKept() ? 1 : 0);
        delete Application;
        Application = nullptr;
    });
    return 0;
}
