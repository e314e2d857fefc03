#pragma once
// The program's side of the page: what the page script (page.js, through the functions of
// library_poroneka.js) does for the backend. The page queues what happens (presses, a box's
// answer, the page's tools) and the program's own loop takes it from there; the one call the
// page makes into the program is pn_turn, a turn of that loop when it falls due.
#include <cstdint>
#include <string>

extern "C" {
void pn_control_create(int handle, int kind);  // kind: a PageControlKind
void pn_control_destroy(int handle);
void pn_control_name(int handle, const char* name);
void pn_control_bounds(int handle, int left, int top, int width, int height);
void pn_button_caption(int handle, const char* caption, const char* subtitle);  // subtitle: "" for none
// What assistive tools tell of a control: after a button's caption, its description
// (ButtonDescription, "" for nothing); a picture's name (PictureName, "" hides it).
void pn_control_description(int handle, const char* description);
void pn_button_order(const int* handles, int count);
void pn_button_focus(int handle);
int pn_button_focused(int handle);
// pixels: a bitmap's width x height pixels, red, green, blue and alpha in memory order, of
// which the area (x, y, areaWidth, areaHeight) changed; the canvas shows viewWidth x
// viewHeight of them from the top-left corner. No pixels: only the canvas's size.
void pn_image_put(int handle, const uint8_t* pixels, int width, int height, int x, int y, int areaWidth,
                  int areaHeight, int viewWidth, int viewHeight);
void pn_form_caption(const char* caption, const char* subtitle);
void pn_form_client(int width, int height);
void pn_form_show(int visible);
// buttons: "caption\tresult\tsubtitle" lines; the subtitles are "" where there is none.
int pn_box_open(int kind, const char* caption, const char* text, const char* buttons, int focused,
                const char* captionSubtitle, const char* textSubtitle);
void pn_box_close(int box);
// Sleeps (the page goes on) for up to ms milliseconds, or until the page queues an event.
void pn_sleep(int ms);
// Has the page call pn_turn after up to ms milliseconds (sooner when it queues an event), and
// again after the time each turn returns, until a turn returns -1.
void pn_drive(int ms);
int pn_turn();
int pn_next_event(int* values);  // the event's kind (0: none); values: a, b, text length
void pn_event_text(char* buffer, int size);
char* pn_translate(const char* context, const char* text);  // malloc'ed, or null
int pn_translated();  // whether the page has the program's messages in its language
void pn_wait_for_choice();  // sleeps until the player has chosen how to play and the files are in place
char* pn_options();  // malloc'ed: what the player chose, as options ("--gentle --seed=N")
void pn_stop(const char* reason);  // ends the program before the play; the page says why
void pn_ticked();
void pn_count(int count);
void pn_ended(int count, int kept);  // kept: 0 when this play's count could not be kept
char* pn_storage_problem();  // malloc'ed reason, or null when the store is there
void pn_download(const char* path, const char* name);
// These wait (the program sleeps while the browser works).
int pn_store_record();                 // 0, or 1 when the store refused it
int pn_lock_record(int waitMilliseconds);  // 1 when the lock is held
void pn_unlock_record();
int pn_reload_record();                // 0, or 1 when the store could not be read
// The player's own files in the page's store: "place\tsize" lines (malloc'ed, or null); the
// first bytes of one; and one put in place at `path` with only the byte ranges given
// (offset, end pairs) read from the store. 0, or 1 when it could not be read.
char* pn_own_list();
int pn_own_head(int index, uint8_t* buffer, int size);  // the bytes read, or -1
int pn_own_place(int index, const char* path, const double* ranges, int count);
}

enum PageEventKind {
    PageNone = 0,
    PageClick = 1,     // a: the button's handle
    PageClose = 2,     // the window's close box
    PageAnswer = 3,    // a: the box, b: its modal result
    PageImport = 4,    // text: the name of the file to read the count from, in the import folder
    PageExport = 5,
    PageRefused = 6,   // text: a file of the player's that was not taken, a: the limit in MiB
    PageTwins = 7,     // text: two files of the player's for one place, a line each
};

// What the page makes for pn_control_create, and the kinds of box pn_box_open shows.
enum PageControlKind {
    PagePicture = 1,
    PageButton = 2,
};
enum PageBoxKind {
    PageMessageBox = 0,
    PageConfirmationBox = 1,
    PageErrorBox = 2,
};

struct PageEvent {
    int Kind = PageNone;
    int A = 0, B = 0;
    std::string Text;
};

// The next queued event, if there is one.
bool NextPageEvent(PageEvent& event);

// Where the piece's files live in the browser's file system.
namespace WebFiles {
inline const char* const Folder = "/poroneka";
inline const char* const Executable = "/poroneka/poroneka";  // cg/, dat/ and lang/ beside it
inline const char* const RecordFolder = "/poroneka/dat";     // kept in the browser's store
inline const char* const LangFolder = "/poroneka/lang";      // the subtitles, shipped and the player's
inline const char* const Record = "/poroneka/dat/my.dat";
inline const char* const ImportFolder = "/import";
inline const char* const ExportFile = "/export/my.dat";
}  // namespace WebFiles
