#!/usr/bin/env bash
# Prints "Kelvara Guide.html", the studio guide as the Windows packages carry it: one page that
# any browser opens from the disk, made from docs/studio-guide.md and, after it, the front
# page's section for administrators, "See every room's starts", so that the guides and the
# packages cannot drift. <version> in the text becomes the given version.
#   scripts/studio_guide.sh <version>
#
# The Markdown is rendered by cmark-gfm (GitHub's, with its tables). The page then gets what the
# renderer leaves out: the headings' anchors as GitHub names them, so that the guide's own links
# work in the page as on the web; a list of the sections; a small stylesheet of its own; the
# pictures embedded (data: URIs), so that the page is whole wherever it is copied. It fetches
# nothing. A link the page cannot keep stops the script: a link to the front page's section the
# page carries becomes a link within it, a web address (http, https) stays, and a link to any
# other file, an anchor no heading has, a picture that is not a PNG beside the guide, or HTML
# written into the Markdown is refused.
# The same sources give the same bytes: nothing in the page depends on the time or the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: $0 <version>" >&2; exit 2; }
version=$1
guide=docs/studio-guide.md
if [[ "$(head -n 1 "$guide")" != '# '* ]]; then
    echo "studio_guide: $guide does not open with its title" >&2
    exit 1
fi
scripts/deps.sh cmark-gfm python3 >&2

{
    cat "$guide"
    echo
    awk '/^## See every room.s starts$/ { on = 1; print; next } on && /^## / { exit } on' README.md
} | sed "s/<version>/$version/g" |
    cmark-gfm --validate-utf8 -e table -e autolink -e strikethrough |
    python3 -c '
import base64, html, os, re, sys

version, folder = sys.argv[1], sys.argv[2]
body = sys.stdin.read()

def fail(why):
    sys.exit("studio_guide: " + why)

if "raw HTML omitted" in body:
    fail("the guide holds HTML of its own; write it in Markdown")

# Anchors as GitHub makes them: the text in lower case, punctuation dropped, spaces as hyphens,
# and -1, -2, ... after a repeated one.
ids, sections = set(), []
def anchor(match):
    level, inner = match.group(1), match.group(2)
    text = html.unescape(re.sub(r"<[^>]+>", "", inner))
    base = re.sub(r"[^\w\- ]", "", text.lower()).replace(" ", "-")
    name, n = base, 0
    while name in ids:
        n += 1
        name = "%s-%d" % (base, n)
    ids.add(name)
    if level == "2":
        sections.append((name, inner))
    return "<h%s id=\"%s\">%s</h%s>" % (level, name, inner, level)
body = re.sub(r"<h([1-6])>(.*?)</h\1>", anchor, body)

title = "Kelvara %s studio guide" % version
body, n = re.subn(r"<h1 id=\"[^\"]*\">.*?</h1>", "<h1>%s</h1>" % title, body, count=1)
if n != 1:
    fail("the guide has no title")

def link(match):
    target = html.unescape(match.group(1))
    within = re.fullmatch(r"(?:\.\./README\.md|(?:docs/)?studio-guide\.md)?#(.+)", target)
    if within:
        if within.group(1) not in ids:
            fail("no heading of the page is #%s" % within.group(1))
        return "href=\"#%s\"" % within.group(1)
    if re.match(r"https?://", target):
        return match.group(0)
    fail("the page would link to %s, which the packages do not carry" % target)
body = re.sub(r"href=\"([^\"]*)\"", link, body)

def picture(match):
    source = html.unescape(match.group(1))
    path = os.path.join(folder, source)
    if "/" in source or not source.endswith(".png") or not os.path.isfile(path):
        fail("the picture %s is not a PNG beside the guide" % source)
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        fail("%s is not a PNG" % path)
    return "src=\"data:image/png;base64,%s\"" % base64.b64encode(data).decode()
body = re.sub(r"src=\"([^\"]*)\"", picture, body)

# The sections, listed before the first of them.
contents = "<nav aria-label=\"Contents\">\n<h2 class=\"contents\">Contents</h2>\n<ul>\n%s</ul>\n</nav>\n" % "".join(
    "<li><a href=\"#%s\">%s</a></li>\n" % (name, re.sub(r"<a [^>]*>|</a>", "", inner))
    for name, inner in sections)
first = body.find("<h2 id=")
if first < 0:
    fail("the guide has no sections")
body = body[:first] + contents + body[first:]

style = """
body { margin: 0; background: #fff; color: #1f2328; font: 15px/1.55 "Segoe UI", system-ui, sans-serif; }
main { max-width: 66rem; margin: 0 auto; padding: 1rem 2rem 3rem; }
h1 { font-size: 1.9rem; margin: 1rem 0; }
h2 { font-size: 1.4rem; margin: 2.2rem 0 .8rem; padding-bottom: .3rem; border-bottom: 1px solid #d1d9e0; }
h3 { font-size: 1.15rem; margin: 1.6rem 0 .6rem; }
a { color: #0a58b0; }
code { font: .9em Consolas, "Cascadia Mono", "Courier New", monospace; background: #f1f3f5; padding: 0 .2em; border-radius: 3px; }
pre { background: #f6f8fa; border: 1px solid #d1d9e0; border-radius: 4px; padding: .7rem 1rem; overflow-x: auto; line-height: 1.4; }
pre code { background: none; padding: 0; font-size: .85em; }
table { border-collapse: collapse; margin: 1rem 0; font-size: .92em; }
th, td { border: 1px solid #d1d9e0; padding: .35rem .6rem; text-align: left; vertical-align: top; }
th { background: #f1f3f5; }
tbody tr:nth-child(even) { background: #f9fafb; }
img { max-width: 100%; height: auto; border: 1px solid #d1d9e0; }
nav ul { columns: 2; margin: 0; padding-left: 1.2rem; }
h2.contents { border: none; margin-bottom: .3rem; font-size: 1.1rem; }
@media print { main { max-width: none; } a { color: inherit; } pre { white-space: pre-wrap; } }
"""
sys.stdout.write("""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%s</title>
<style>%s</style>
</head>
<body>
<main>
%s</main>
</body>
</html>
""" % (title, style, body))
' "$version" "$(dirname "$guide")"
