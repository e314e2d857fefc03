// The program's entry in a browser: started while the player reads the warning, it waits for
// the page's choices, reads them as the desktop reads its command line, then runs the start-up
// sequence on the application object, as on the desktop.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Start.h"
#include "platform/Forms.h"
#include "platform/Translations.h"
#include "platform/WindowChoice.h"
#include "platform/web/Page.h"
#include "platform/web/Storage.h"
#include "app/web/WarmUp.h"
#include "ui/Unit1.h"

int main() {
    WarmUp();
    pn_wait_for_choice();
    char* options = pn_options();
    const std::vector<std::string> words = OptionWords(options ? options : "");
    std::free(options);
    InstallTranslations();
    // The page hands its choices as options ("--gentle --subtitles=en --seed=N"); its subtitles
    // are a language of its own list, whose file it has put in place.
    const OptionsRead read = ReadOptions(words, OptionsFrom::Page);
    if (read.action != OptionsRead::Action::Play) {
        pn_stop(read.mistake.c_str());
        return 1;
    }
    // The picture's name says how it is played, as on the desktop; the page places the window.
    SetWindowChoice({1, false, read.gentle});
    StartPlay(PlayChoices{read.gentle, read.subtitles.value_or(""), read.seed});
    pn_count(PlayRecord.PlayCount);
    // The page turns the loop from here on; the play's end comes back here.
    Application->RunDriven([] {
        pn_ended(PlayRecord.PlayCount, Storage::CountKept() ? 1 : 0);
        delete Application;
        Application = nullptr;
    });
    return 0;
}
