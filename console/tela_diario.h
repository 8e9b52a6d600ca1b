// The screen kept as the text put on it since it was last cleared, while no
// terminal is drawn from it and its rows go to a transcript (a scripted run):
// printable ASCII, line ends and two-byte characters one cell wide, whose last
// `altura` rows (a line wider than the screen taking several) stand for its
// rows. Text goes on it by a copy and a scan; clearing it onto the transcript,
// and rows scrolling off onto it, are copies. Whatever else reads or changes
// the screen has the text put into the rows first (tela.cpp), the way it would
// have gone in, so the model reads and behaves the same either way. Internal
// to the model; tela_test.cpp holds both ways to the same screens and
// transcripts.
#pragma once

enum {
  DIARIO_BYTES = 1 << 14,      // a screen of the transcript and a long text, and room to spare
  DIARIO_TEXTO_MAXIMO = 1024,  // a longer text goes straight into the rows
  DIARIO_MARCAS = 64,
};

// A mark: where a row's text is not the line as it stands (offset * 2 + kind).
enum {
  MARCA_BRANCO = 0,  // the line end at the offset follows a blank
  MARCA_QUEBRA = 1,  // a full row wraps before the byte at the offset
};

struct Diario {
  int ligado;                 // the screen is the text [inicio, fim); its rows are blank
  int inicio, fim;            // in `texto`
  int linhas;                 // rows below the first: the cursor's row
  int coluna;                 // cells on the cursor's row before it
  int marcas[DIARIO_MARCAS];  // marcas[de..ate), in order of offset
  int marcas_de, marcas_ate;
  char texto[DIARIO_BYTES];
};

extern Diario diario;

// Whether the diary is used at all (on by default); off, text goes straight
// into the rows, for the test that holds both ways to the same screens.
void tela_diario(int ligado);
extern int diario_usado;

// When the diary stands for the screen: its text put into the rows, the way
// it would have gone in, and the diary off (tela.cpp). Everything that reads or
// changes the screen other than by putting text calls it first.
void tela_assenta();

// An empty diary, not yet on.
void diario_comeca();

// The ASCII part of texto[0..n) (up to its first byte neither printable nor a
// line end; with `letras`, the letters U+00C0 to U+00FF, two bytes and one
// cell each, are part of it too) onto the diary of a screen `largura` x
// `altura`, the rows above the last `altura` going to the transcript, counted
// in *roladas. Returns the bytes taken, or -1 (the diary as it was) when the
// text is too long or the diary has no room.
int diario_texto(const char *texto, int n, int largura, int altura, long *roladas, int letras);
// Printable ASCII texto[0..n) onto the diary, as diario_texto: 1, or 0 (the
// diary as it was) when it does not take it.
int diario_simples(const char *texto, int n, int largura, int altura, long *roladas);
// A line end onto the diary, as diario_texto: 1, or 0 when it has no room.
int diario_nova_linha(int altura, long *roladas);
// One character of `n` bytes and `celulas` cells onto the diary, as
// diario_texto: 1 when it takes it (two bytes of UTF-8 and one cell), 0 otherwise.
int diario_caracter(const char *bytes, int n, int celulas, int largura, int altura, long *roladas);

// The diary onto the transcript as its rows would go (each without trailing
// blanks and with a line end, the blank rows at the end dropped), and off.
// Returns 0, with nothing done, when the transcript's buffer has no room.
int diario_transcreve();

// Looks over p[0..n), put after `*coluna` cells on a row `largura` wide
// (`branco`: the cell before it holds a blank): printable ASCII and line ends
// (and with `letras` the letters U+00C0 to U+00FF, two bytes and one cell)
// up to the first byte of another kind. Returns how many bytes that is. Then
// *coluna holds the cells on the last row, *linhas the rows it added (line
// ends and wraps); its marks (offsets from p) go to marcas[0..], *nmarcas of
// them (up to `cabem`; one more than `cabem` when more follow). Reads only
// p[0..n).
int diario_varre(const unsigned char *p, int n, int largura, int branco, int letras, int *coluna,
                 int *linhas, int *marcas, int cabem, int *nmarcas);
// diario_varre byte by byte: what the fast way must give.
int diario_varre_bytes(const unsigned char *p, int n, int largura, int branco, int letras,
                       int *coluna, int *linhas, int *marcas, int cabem, int *nmarcas);
