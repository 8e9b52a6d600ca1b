#!/usr/bin/env bash
# The documents of -f read by the real tools: Markdown by cmark-gfm with the
# table extension (each table an HTML table with its header cells, columns and
# rows), LaTeX compiled by pdflatex with the base packages alone and read back
# with pdftotext, JSON Lines by jq.
#   confere.sh FORMATO BIN_DIR
set -eu
formato=$1 bin=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

falha() {
  echo "FALHA: $*" >&2
  exit 1
}

# The same text, or the difference.
igual() {  # igual NOME ESPERADO OBTIDO
  if [ "$2" != "$3" ]; then
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") >&2 || true
    falha "$1"
  fi
}

# Sentences for design A: accepted with a reading, rejected, accepted without a
# reading, and one rejected holding every character special to some format.
entrada_a() {
  printf '%s\n' 'A&B' '(A->B)&A->B' 'A|B' 'A&&B' 'A)&(B' '\{}$&#^_%~`*|<>' 'FIM'
}

for ferramenta in cmark-gfm pdflatex pdftotext jq; do
  command -v "$ferramenta" > /dev/null || falha "$ferramenta is not installed (./test.sh installs it)"
done

case $formato in
markdown)
  entrada_a | "$bin/verum4l" -f markdown -s -c -p > doc.md
  cmark-gfm --extension table doc.md > doc.html
  # Each table in one line per row: its cells between " | ".
  resumo=$(awk '
    /^<table>/ { na_tabela = 1; next }
    /^<\/table>/ { na_tabela = 0; print "--"; next }
    na_tabela && /^<tr>/ { linha = ""; next }
    na_tabela && /^<\/tr>/ { print linha; next }
    na_tabela && /^<t[hd]>/ { sub(/^<t[hd]>/, ""); sub(/<\/t[hd]>$/, ""); linha = linha (linha == "" ? "" : " | ") $0 }
  ' doc.html)
  esperado='A | B | <code>A&amp;B</code>
V | V | V
V | F | F
F | V | F
F | F | F
--
A | B | <code>(A-&gt;B)</code> | <code>(A-&gt;B)&amp;A</code> | <code>(A-&gt;B)&amp;A-&gt;B</code>
V | V | V | V | V
V | F | F | F | V
F | V | V | F | V
F | F | V | F | V
--
A | B | <code>A|B</code>
V | V | V
V | F | V
F | V | V
F | F | F
--'
  igual "the tables" "$esperado" "$resumo"
  # Outside the tables: one paragraph per answer and verdict, no markup taken
  # from a sentence or a message.
  paragrafos=$(grep -c '^<p>' doc.html)
  [ "$paragrafos" -eq 10 ] || falha "10 paragraphs expected, $paragrafos found"
  grep -qF '<p><code>\{}$&amp;#^_%~`*|&lt;&gt;</code> Invalida, erro: 8-' doc.html ||
    falha "the sentence of special characters"
  grep -q '<p><code>A&amp;&amp;B</code> Invalida, erro: 8-caracter depois &amp; nao é fator ou ( (lugar 2)</p>' doc.html ||
    falha "the rejected sentence with its place"
  ! grep -q '<em>\|<strong>\|<del>' doc.html || falha "markup from a sentence"
  ;;
latex)
  entrada_a | "$bin/verum4l" -f latex -s -c > doc.tex
  # verumb's document too: its sentences and a table of its own.
  printf '%s\n' 'a=b=c' '(a&b)!' 'fim' | "$bin/verumb" -f latex -c > docb.tex
  # Controls, an accented letter and a byte that is no UTF-8, in their safe forms.
  printf 'A\001\303\251\377\n' | "$bin/verum4l" -f latex > bytes.tex
  # A table wider than the page: a column for each of six subformulas.
  echo '(A|B)&(A->C)&(B->C)->C' | "$bin/verum4l" -f latex -s > largo.tex
  for d in doc docb bytes largo; do
    TEXMFVAR="$tmp/texmf-var" pdflatex -halt-on-error -interaction=nonstopmode "$d.tex" \
      > "$d.saida" 2>&1 || { cat "$d.saida" >&2; falha "pdflatex $d.tex"; }
    pdftotext -layout "$d.pdf" - | sed 's/^ *//; s/  */ /g' > "$d.txt"
  done
  # The special characters read back as they were typed; the values of
  # (A->B)&A->B's subformulas row by row; the verdicts.
  grep -qF '\{}$&#^_%~' doc.txt || falha "the special characters: $(cat doc.txt)"
  grep -qF '*|<>' doc.txt || falha "the characters a font could change: $(cat doc.txt)"
  grep -qF 'Invalida, erro: 8-caracter depois & nao' doc.txt || falha "the message"
  valores=$(grep -E '^([VF] ){4}[VF]$' doc.txt | head -4)
  igual "the rows of (A->B)&A->B" "V V V V V
V F F F V
F V V F V
F F V F V" "$valores"
  grep -qF 'Tautologia: V em todas as 4 linhas' doc.txt || falha "the verdict"
  grep -qF 'Sem resultado: valida pelas regras, mas nao forma uma expressao' doc.txt ||
    falha "the notice"
  # (pdftotext gives the accented letter as a letter and a combining accent.)
  grep -qF -e 'A^AéM-^?' -e $'A^Ae\xcc\x81M-^?' bytes.txt || falha "the bytes: $(cat bytes.txt)"
  grep -qF 'Contingente: V em 4 de 8 linhas' docb.txt || falha "verumb's verdict"
  grep -qF 'Contingente: V em 3 de 4 linhas' docb.txt || falha "verumb's verdict"
  # Every column of the wide table is on the page, the sentence's own the last.
  linhas=$(grep -cE '^([VF] ){8}[VF]$' largo.txt || true)
  [ "$linhas" -eq 8 ] || falha "the 8 rows of 9 cells of the wide table: $(cat largo.txt)"
  # The sentence in mathematics, with only the parentheses its reading needs.
  grep -qF '$\lnot(A \land B)$' docb.tex || falha "the negated group"
  grep -qF '$A \leftrightarrow B \leftrightarrow C$' docb.tex || falha "the chain"
  ;;
json)
  entrada_a | "$bin/verum4l" -f json -s -p > doc.jsonl
  [ "$(jq -s length doc.jsonl)" -eq 6 ] || falha "one object per sentence"
  jq -e -s '
    .[0].valores == ["V","F","F","F"] and .[0].veredito == "contingente"
    and .[0].linhas == [["V","V"],["V","F"],["F","V"],["F","F"]]
    and ([.[1].subformulas[].texto] == ["(A->B)", "(A->B)&A", "(A->B)&A->B"])
    and .[1].veredito == "tautologia"
    and .[3].aceita == false and .[3].erro == 8 and .[3].lugar == 2 and .[3].valores == null
    and .[4].aceita == true and .[4].linhas == null and .[4].lugar == 1
    and .[5].sentenca == "\\{}$&#^_%~`*|<>"
  ' doc.jsonl > /dev/null || falha "the values: $(cat doc.jsonl)"
  # Any bytes: controls, invalid UTF-8, quotes and backslashes.
  printf 'a\001\377"\\\302\205\n' | "$bin/verumb" -f json > bytes.jsonl
  jq -e '.sentenca == "a\u0001\u00ff\"\\\u0085" and .aceita == false' bytes.jsonl > /dev/null ||
    falha "the bytes: $(cat bytes.jsonl)"
  # A long document is written as it goes: 100,000 sentences, one object each.
  linhas=$(yes 'a>b' | head -n 100000 | "$bin/verumb" -f json -c | jq -c .veredito | grep -c contingente)
  [ "$linhas" -eq 100000 ] || falha "100000 objects expected, $linhas found"
  ;;
*)
  falha "formato $formato"
  ;;
esac
