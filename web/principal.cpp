// The programs' entry point in the browser: the program's own main (compiled
// as verum_main), then exit() with its status. A main that waited for keys has
// been suspended and resumed, so its return reaches nobody; exit() tells the
// page (Module.onExit) that it ended, and with which status.
#include <stdlib.h>

int verum_main(int argc, char **argv);

int main(int argc, char **argv) { exit(verum_main(argc, argv)); }
