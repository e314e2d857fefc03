#pragma once
// The application's run in the browser, where the program does not wait in its loop.
#include <functional>

namespace WebApplication {
// Shows the main form, as Run does, and hands the loop to the page (the program returns at
// once); ended() runs after the application has terminated and the last picture is shown.
void RunInPage(std::function<void()> ended);
}  // namespace WebApplication
