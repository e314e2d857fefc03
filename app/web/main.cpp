// The program's entry in a browser: started while the player reads the warning, it waits for
// the page's choices, then runs the start-up sequence on the application object, as on the
// desktop.
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/Translations.h"
#include "platform/web/Page.h"
#include "ui/Unit1.h"

int main() {
    // The page gives "--gentle" for "Play gently", and "--seed=N" when its address fixes the
    // random seed (for tests).
    pn_wait_for_choice();
    char* options = pn_options();
    std::istringstream words(options ? options : "");
    std::free(options);
    for (std::string word; words >> word;) {
        if (word == "--gentle") GentleMode = true;
        if (word.rfind("--seed=", 0) == 0) SetRandomizeSeed(std::strtoull(word.c_str() + 7, nullptr, 10));
    }
    InstallTranslations();
    Application->Initialize();
    Application->SetTitle("ぽろねか");
    Application->CreateForm(Form1);
    pn_count(PlayRecord.PlayCount);
    const int code = Application->Run();
    pn_ended(PlayRecord.PlayCount);
    delete Application;
    Application = nullptr;
    return code;
}
