#pragma once
// Every test that builds windows starts from a new application object, titled as the
// piece titles it, and drops it afterwards (the forms it owns go with it).
#include "platform/Forms.h"

inline void StartTestApplication() {
    delete Application;
    Application = new TApplication();
    Application->Initialize();
    Application->SetTitle("ぽろねか");
}

inline void EndTestApplication() {
    delete Application;
    Application = nullptr;
}
