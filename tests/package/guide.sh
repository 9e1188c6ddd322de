#!/usr/bin/env bash
# The studio guide as the packages carry it, "Kelvara Guide.html", opened as a browser would
# from the unpacked zip or from Program Files\Kelvara: the same page in both, in English, with
# this release's version in its title; each of the guide's tables a table; each of its pictures
# in the page, byte for byte the one in docs/, or a file of the package; each link either to a
# place in the page that exists or to a web address; nothing fetched from anywhere (no scripts,
# style sheets, frames or pictures from outside); none of the repository's words (its folders,
# its Markdown files); Windows line ends throughout.
#   tests/package/guide.sh   (after scripts/package.sh; tests/package/test.sh runs it)
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
packages=$PWD/build/package
page="Kelvara Guide.html"
# shellcheck source=tests/package/checks.sh
. tests/package/checks.sh

# What the sources hold, to hold the page to: the Markdown tables (their delimiter rows) and the
# pictures, in order, of the guide and of the front page's section the page carries.
sources=$(cat docs/studio-guide.md
          awk '/^## See every room.s starts$/ { on = 1 } on && /^## / && !/room.s starts/ { exit } on' README.md)
tables=$(grep -cE '^ *\|( *:?-+:? *\|)+ *$' <<<"$sources")
pictures=$(grep -oE '^!\[[^]]*\]\([^)]*\)' <<<"$sources" | sed 's/.*](\(.*\))$/\1/')

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
declare -A zipname=([x64]=win64 [x86]=win32)
for arch in x64 x86; do
    zip="$packages/Kelvara-$version-${zipname[$arch]}.zip"
    msi="$packages/Kelvara-$version-$arch.msi"
    mkdir -p "$unpacked/$arch/zip" "$unpacked/$arch/msi"
    unzip -q "$zip" -d "$unpacked/$arch/zip" 2>/dev/null
    (cd "$unpacked/$arch/msi" && msiextract "$msi" >/dev/null 2>&1)
    installed=$(find "$unpacked/$arch/msi" -name "$page" -print -quit)
    check "the $arch installer's $page is the ${zipname[$arch]} zip's" \
        cmp -s "${installed:-/dev/null}" "$unpacked/$arch/zip/$page"

    # The package's own files, as the page may name them (a relative path from its folder).
    package_files=$(cd "$unpacked/$arch/zip" && find . -type f | sed 's|^\./||')
    if ! results=$(python3 - "$unpacked/$arch/zip/$page" "$version" "$tables" "$pictures" \
                       "$package_files" <<'EOF'
import base64, html.parser, os, re, sys

path, version, tables, pictures, package_files = sys.argv[1:6]
pictures = [p for p in pictures.split("\n") if p]
package_files = set(package_files.split("\n"))
try:
    raw = open(path, "rb").read()
except OSError:
    raw = b""

def report(ok, what):
    print("%s\t%s" % ("ok" if ok else "FAIL", what))

class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lang = None
        self.title = ""
        self.in_title = self.in_style = False
        self.ids, self.hrefs, self.sources, self.loaders = set(), [], [], []
        self.tables = 0
        self.text, self.style = [], ""
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "html":
            self.lang = a.get("lang")
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "a" and "name" in a:
            self.ids.add(a["name"])
        if tag == "a" and "href" in a:
            self.hrefs.append(a["href"])
        if tag == "img":
            self.sources.append(a.get("src", ""))
        if tag in ("script", "link", "iframe", "object", "embed", "base") or (
                tag != "img" and "src" in a):
            self.loaders.append(tag)
        self.tables += tag == "table"
        self.in_title |= tag == "title"
        self.in_style |= tag == "style"
    def handle_endtag(self, tag):
        self.in_title &= tag != "title"
        self.in_style &= tag != "style"
    def handle_data(self, data):
        if self.in_title:
            self.title += data
        elif self.in_style:
            self.style += data
        else:
            self.text.append(data)

page = Page()
page.feed(raw.decode("utf-8", "replace"))
text = " ".join(page.text)

report(raw != b"", "the package holds the page")
lines = raw.split(b"\n")[:-1]
report(lines and all(line.endswith(b"\r") for line in lines) and raw.endswith(b"\r\n"),
       "the page has Windows line ends throughout")
report(page.lang == "en", "the page says it is in English (lang=\"en\")%s" %
       ("" if page.lang == "en" else ", not %r" % page.lang))
titled = re.search(r"\bKelvara %s\b" % re.escape(version), page.title) is not None
report(titled, "the page's title names Kelvara %s%s" %
       (version, "" if titled else ", not %r" % page.title))
report(page.tables == int(tables),
       "each of the guide's %s tables is a table in the page (%d)" % (tables, page.tables))

# Every picture of the guide, in order, is in the page: embedded with the bytes of the file in
# docs/, or a file of the package.
shown = []
for source in page.sources:
    if source.startswith("data:image/png;base64,"):
        shown.append(("embedded", base64.b64decode(source.split(",", 1)[1], validate=True)))
    elif source in package_files:
        shown.append((source, open(os.path.join(os.path.dirname(path), source), "rb").read()))
    else:
        shown.append((source, None))
missing = [name for name, data in shown if data is None]
report(not missing, "every picture the page shows is in it or in the package%s" %
       ("" if not missing else ": not " + ", ".join(missing)))
same = len(shown) == len(pictures) and all(
    data == open(os.path.join("docs", picture), "rb").read()
    for (_, data), picture in zip(shown, pictures))
report(same, "the page shows the guide's pictures, as docs/ has them: %s" % ", ".join(pictures))

outside = [h for h in page.hrefs if not h.startswith("#") and not re.match(r"https?://", h)]
report(not outside, "no link of the page leads outside it but to the web%s" %
       ("" if not outside else ": " + ", ".join(outside)))
broken = [h for h in page.hrefs if h.startswith("#") and h[1:] not in page.ids]
report(page.hrefs and not broken, "each of the page's %d links within it has its place%s" %
       (len(page.hrefs), "" if not broken else ": not " + ", ".join(broken)))
report(not page.loaders and "url(" not in page.style and "@import" not in page.style,
       "the page fetches nothing: no %s" % (", ".join(sorted(set(page.loaders))) or
                                             "script, style sheet, frame or url()"))
words = sorted(set(re.findall(r"\b(?:scripts|build|tests|docs)/|\w+\.md\b|README\.txt", text)))
report(not words, "the page holds none of the repository's words%s" %
       ("" if not words else ": " + ", ".join(words)))
EOF
    ); then
        fail "${zipname[$arch]}: the page could not be read (above)"
    fi
    while IFS=$'\t' read -r verdict what; do
        check "${zipname[$arch]}: $what" [ "$verdict" = ok ]
    done <<<"$results"
done
[ "$failures" -eq 0 ]
