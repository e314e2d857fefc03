#include "app/Start.h"

#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/Subtitles.h"
#include "ui/Unit1.h"

void StartPlay(const PlayChoices& choices) {
    GentleMode = choices.gentle;
    if (choices.seed) SetRandomizeSeed(*choices.seed);
    Application->Initialize();
    Application->SetTitle("ぽろねか");
    // Before the window is built, so that its caption and buttons get their subtitles too.
    if (!choices.subtitles.empty()) {
        std::string folder = Application->ExeName();
        folder.erase(folder.find_last_of('/') == std::string::npos ? 0 : folder.find_last_of('/'));
        Subtitles::Load(choices.subtitles, Subtitles::Folders(folder));
    }
    Application->CreateForm(Form1);
}

std::vector<std::string> OptionWords(const std::string& options) {
    std::vector<std::string> words;
    const char* const blanks = " \t\r\n";
    for (size_t at = options.find_first_not_of(blanks); at != std::string::npos;
         at = options.find_first_not_of(blanks, at)) {
        const size_t stop = std::min(options.find_first_of(blanks, at), options.size());
        words.push_back(options.substr(at, stop - at));
        at = stop;
    }
    return words;
}
