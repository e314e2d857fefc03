// The fuzz targets run the portable layer on no screen: the scratch backend stands for the
// program's backend. The canvas target inks text with the desktop's renderer (SetTextInker).
#include "platform/ScratchBackend.h"

Backend& ProgramBackend() {
    static ScratchBackend backend;
    return backend;
}
