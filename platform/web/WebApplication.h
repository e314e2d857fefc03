#pragma once
// The application's run in the browser, where the program does not wait in its loop.
#include <functional>

namespace WebApplication {
// In place of TApplication::Run, which the browser build has not: shows the main form, as Run
// does on the desktop, and hands the loop to the page (the program returns at once); ended()
// runs after the application has terminated and the last picture is shown.
void RunInPage(std::function<void()> ended);
}  // namespace WebApplication
