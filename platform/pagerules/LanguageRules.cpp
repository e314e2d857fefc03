// The subtitles' languages for the page's choice, by the portable rule the desktop's command
// line asks too: their order, and each one's name in itself.
#include <string>

#include "platform/LanguageNames.h"
#include "platform/pagerules/PageText.h"

extern "C" {

// `codes`: a language code a line ("fr", "pt_BR"), as the files carry them. Gives (malloc'ed)
// a "code\tname" line per language to offer, in order; codes no file may carry are left out.
char* pn_languages(const char* codes) {
    std::string out;
    for (const std::string& code : LanguagesInOrder(PageLines(codes))) out += code + '\t' + LanguageName(code) + '\n';
    return PageAnswer(out);
}
}
