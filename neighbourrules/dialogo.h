// The dialog of verumb: legend, prompt, verdict, counts, table, key, and again.
#pragma once

// Runs until a sentence beginning with "fim" or the end of input; returns 0.
int verumb_dialogo();
