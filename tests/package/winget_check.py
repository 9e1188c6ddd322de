"""Checks a release's winget manifests against the installers they describe.

    winget_check.py --manifests FOLDER --version VERSION --msi ARCH=PATH... [--url-base URL]
                    [--mutations]

FOLDER is the manifests' version folder. Each --msi names an installer and the architecture its
file name gives it. Prints one "ok: ..." or "FAIL: ..." line per check.

What the installers hold is read here from the installers themselves (msiinfo and the file's
bytes), never from what scripts/winget_manifest.sh worked with. The rules on the files are those
of the Windows Package Manager's manifest schema 1.12.0 as its documentation
(doc/manifest/schema/1.12.0 in the community repository) gives them: which fields each of the
three files must have, which it may have, and the values a field takes.

With --mutations the same checks then run on copies of the files, each spoilt in one way a
generator could get wrong (a table below), and each copy must fail them.
"""

import argparse
import hashlib
import os
import re
import subprocess
import sys

import yaml

MANIFEST_VERSION = "1.12.0"

# The fields of each file, as the documentation lists them.
VERSION_REQUIRED = {"PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                    "ManifestVersion"}
VERSION_FIELDS = VERSION_REQUIRED
LOCALE_REQUIRED = {"PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                   "PackageName", "License", "ShortDescription", "ManifestType",
                   "ManifestVersion"}
LOCALE_FIELDS = LOCALE_REQUIRED | {
    "PublisherUrl", "PublisherSupportUrl", "PrivacyUrl", "Author", "PackageUrl", "LicenseUrl",
    "Copyright", "CopyrightUrl", "Description", "Moniker", "Tags", "Agreements",
    "Documentations", "ReleaseNotes", "ReleaseNotesUrl", "PurchaseUrl", "InstallationNotes"}
INSTALLER_REQUIRED = {"PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                      "ManifestVersion"}
# What may stand at the root as every installer's default, or in one installer.
INHERITED_FIELDS = {
    "InstallerLocale", "Platform", "MinimumOSVersion", "InstallerType", "NestedInstallerType",
    "NestedInstallerFiles", "Scope", "InstallModes", "InstallerSwitches",
    "InstallerSuccessCodes", "ExpectedReturnCodes", "UpgradeBehavior", "Commands", "Protocols",
    "FileExtensions", "Dependencies", "PackageFamilyName", "ProductCode", "Capabilities",
    "RestrictedCapabilities", "Markets", "InstallerAbortsTerminal", "ReleaseDate",
    "InstallLocationRequired", "RequireExplicitUpgrade", "DisplayInstallWarnings",
    "UnsupportedOSArchitectures", "UnsupportedArguments", "AppsAndFeaturesEntries",
    "ElevationRequirement", "InstallationMetadata", "DownloadCommandProhibited",
    "RepairBehavior", "ArchiveBinariesDependOnPath", "Authentication"}
INSTALLER_ROOT_FIELDS = INSTALLER_REQUIRED | INHERITED_FIELDS | {"Channel"}
ONE_INSTALLER_REQUIRED = {"Architecture", "InstallerUrl", "InstallerSha256"}
ONE_INSTALLER_FIELDS = ONE_INSTALLER_REQUIRED | INHERITED_FIELDS | {"SignatureSha256"}
SWITCH_FIELDS = {"Silent", "SilentWithProgress", "Interactive", "InstallLocation", "Log",
                 "Upgrade", "Custom", "Repair"}
ENTRY_FIELDS = {"DisplayName", "Publisher", "DisplayVersion", "ProductCode", "UpgradeCode",
                "InstallerType"}

# The values a field takes.
IDENTIFIER = re.compile(r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$')
VERSION = re.compile(r'^[^\\/:*?"<>|\x01-\x1f]+$')
LOCALE = re.compile(r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$")
URL = re.compile(r"^[Hh][Tt][Tt][Pp][Ss]?://.+$")
# Upper-case hex: what `winget hash` and Get-FileHash print.
SHA256 = re.compile(r"^[0-9A-F]{64}$")
# Windows Installer's codes are GUIDs in braces, upper case.
MSI_GUID = re.compile(r"^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$")
ENUMS = {
    "Architecture": {"x86", "x64", "arm", "arm64", "neutral"},
    "InstallerType": {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn",
                      "pwa", "portable", "font"},
    "Scope": {"user", "machine"},
    "UpgradeBehavior": {"install", "uninstallPrevious", "deny"},
    "ElevationRequirement": {"elevationRequired", "elevationProhibited", "elevatesSelf"},
}
LIST_ENUMS = {
    "Platform": {"Windows.Desktop", "Windows.Universal"},
    "InstallModes": {"interactive", "silent", "silentWithProgress"},
}
# Strings and their lengths in the default locale file.
LOCALE_LENGTHS = {"Publisher": (2, 256), "PackageName": (2, 256), "License": (3, 512),
                  "ShortDescription": (3, 256), "Description": (3, 10000),
                  "Moniker": (1, 40), "InstallationNotes": (1, 10000), "Copyright": (3, 512)}
# Windows Installer's language number of each locale these installers may carry.
LANGUAGE_OF_LOCALE = {"en-US": "1033"}
DATE = re.compile(r"\b(19|20)[0-9]{2}-[01][0-9]-[0-3][0-9]\b")


class UniqueKeyLoader(yaml.SafeLoader):
    """A YAML reader that refuses a key given twice, as the manifests' rules do."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key_node, _ in node.value:
            key = self.construct_object(key_node, deep=deep)
            if key in seen:
                raise yaml.constructor.ConstructorError(
                    None, None, f"the field {key} is given twice", key_node.start_mark)
            seen.add(key)
        return super().construct_mapping(node, deep=deep)


def msi_facts(path):
    """What the installer says of itself: its Property table and its bytes' SHA-256."""
    text = subprocess.run(["msiinfo", "export", path, "Property"], check=True,
                          capture_output=True, text=True).stdout
    rows = [line.split("\t") for line in text.replace("\r", "").split("\n")[3:] if line]
    facts = {row[0]: row[1] for row in rows if len(row) == 2}
    with open(path, "rb") as msi:
        facts["sha256"] = hashlib.sha256(msi.read()).hexdigest().upper()
    facts["file"] = os.path.basename(path)
    return facts


class Checker:
    """Runs the checks over the three files' texts; collects what fails."""

    def __init__(self, folder, texts, version, msis, url_base):
        self.folder = folder
        self.texts = texts
        self.version = version
        self.msis = msis  # architecture -> msi_facts
        self.url_base = url_base
        self.results = []  # (passed, what)

    def check(self, passed, what):
        self.results.append((bool(passed), what))
        return bool(passed)

    def failures(self):
        return [what for passed, what in self.results if not passed]

    # --- one file ------------------------------------------------------------------------------
    def parse(self, name):
        try:
            document = yaml.load(self.texts[name], Loader=UniqueKeyLoader)
        except yaml.YAMLError as error:
            self.check(False, f"{name} is YAML with each field once: "
                       + " ".join(str(error).split()))
            return None
        return document if self.check(isinstance(document, dict),
                                      f"{name} is YAML with each field once, a mapping") else None

    def fields(self, name, document, required, allowed, where=""):
        keys = set(document)
        self.check(required <= keys,
                   f"{name}{where} has the required fields {sorted(required)}"
                   f" (missing: {sorted(required - keys)})")
        self.check(keys <= allowed,
                   f"{name}{where} has only fields the schema defines"
                   f" (unknown: {sorted(keys - allowed)})")

    def strings(self, name, document, keys, where=""):
        for key in sorted(keys & set(document)):
            kind = type(document[key]).__name__
            self.check(isinstance(document[key], str),
                       f"{name}{where}: {key} is text" + ("" if kind == "str" else f", not {kind}"))

    def values(self, name, document, where=""):
        for key, allowed in ENUMS.items():
            if key in document:
                self.check(document[key] in allowed,
                           f"{name}{where}: {key} {document[key]!r} is one of {sorted(allowed)}")
        for key, allowed in LIST_ENUMS.items():
            if key in document:
                value = document[key]
                self.check(isinstance(value, list) and len(set(value)) == len(value)
                           and set(value) <= allowed,
                           f"{name}{where}: {key} {value!r} lists each of {sorted(allowed)} at most once")
        if "InstallerLocale" in document:
            self.check(isinstance(document["InstallerLocale"], str)
                       and LOCALE.match(document["InstallerLocale"]),
                       f"{name}{where}: InstallerLocale is a BCP-47 name")
        if "InstallerSwitches" in document:
            switches = document["InstallerSwitches"]
            self.check(isinstance(switches, dict) and set(switches) <= SWITCH_FIELDS
                       and all(isinstance(v, str) and 1 <= len(v) <= 512 for v in switches.values()),
                       f"{name}{where}: InstallerSwitches holds only the schema's switches, as text")

    def common(self, name, document, manifest_type):
        self.check(document.get("ManifestType") == manifest_type,
                   f"{name}: ManifestType {document.get('ManifestType')!r} is {manifest_type}")
        self.check(document.get("ManifestVersion") == MANIFEST_VERSION,
                   f"{name} is at manifest schema {MANIFEST_VERSION}"
                   f" (ManifestVersion {document.get('ManifestVersion')!r})")
        identifier = document.get("PackageIdentifier")
        self.check(isinstance(identifier, str) and len(identifier) <= 128
                   and IDENTIFIER.match(identifier),
                   f"{name}: PackageIdentifier {identifier!r} is Publisher.Package")
        version = document.get("PackageVersion")
        self.check(isinstance(version, str) and len(version) <= 128 and VERSION.match(version),
                   f"{name}: PackageVersion {version!r} is a version's text")
        self.check(version == self.version,
                   f"{name}: PackageVersion {version!r} is the release's {self.version}")
        self.check(not DATE.search(self.texts[name]) and "ReleaseDate" not in document,
                   f"{name} holds no date: the same installers give the same manifests")

    # --- the files together and against the installers ------------------------------------------
    def run(self):
        names = sorted(self.texts)
        by_kind = {}
        for name in names:
            if name.endswith(".installer.yaml"):
                by_kind["installer"] = name
            elif ".locale." in name:
                by_kind["defaultLocale"] = name
            else:
                by_kind["version"] = name
        if not self.check(len(names) == 3 and len(by_kind) == 3,
                          f"the folder holds a version, a default locale and an installer file: {names}"):
            return
        docs = {kind: self.parse(name) for kind, name in by_kind.items()}
        if None in docs.values():
            return
        version, locale, installer = docs["version"], docs["defaultLocale"], docs["installer"]

        self.fields(by_kind["version"], version, VERSION_REQUIRED, VERSION_FIELDS)
        self.fields(by_kind["defaultLocale"], locale, LOCALE_REQUIRED, LOCALE_FIELDS)
        self.fields(by_kind["installer"], installer, INSTALLER_REQUIRED, INSTALLER_ROOT_FIELDS)
        for kind, document in docs.items():
            self.common(by_kind[kind], document, kind)

        # The three name one package, in the community repository's layout.
        identifier = version.get("PackageIdentifier")
        self.check(all(d.get("PackageIdentifier") == identifier for d in docs.values()),
                   f"the three files name one PackageIdentifier: "
                   f"{[d.get('PackageIdentifier') for d in docs.values()]}")
        self.check(len({d.get("PackageVersion") for d in docs.values()}) == 1,
                   f"the three files name one PackageVersion: "
                   f"{[d.get('PackageVersion') for d in docs.values()]}")
        language = version.get("DefaultLocale")
        self.check(isinstance(language, str) and LOCALE.match(language)
                   and locale.get("PackageLocale") == language,
                   f"the version file's DefaultLocale {language!r} is the locale file's"
                   f" PackageLocale {locale.get('PackageLocale')!r}")
        if isinstance(identifier, str) and isinstance(language, str):
            expected = {f"{identifier}.yaml", f"{identifier}.installer.yaml",
                        f"{identifier}.locale.{language}.yaml"}
            self.check(set(names) == expected, f"the files are named {sorted(expected)}")
            layout = os.path.join("manifests", identifier[0].lower(), *identifier.split("."),
                                  str(version.get("PackageVersion")))
            self.check(self.folder.rstrip("/").endswith(layout),
                       f"the folder is the community repository's {layout}")

        self.default_locale(by_kind["defaultLocale"], locale)
        self.installers(by_kind["installer"], installer)

    def default_locale(self, name, locale):
        for key, (least, most) in LOCALE_LENGTHS.items():
            if key in locale:
                value = locale[key]
                self.check(isinstance(value, str) and least <= len(value) <= most,
                           f"{name}: {key} is text of {least} to {most} characters")
        tags = locale.get("Tags", [])
        self.check(isinstance(tags, list) and len(tags) <= 16 and len(set(tags)) == len(tags)
                   and all(isinstance(t, str) and 1 <= len(t) <= 40 for t in tags),
                   f"{name}: at most 16 different Tags of 1 to 40 characters")
        # Apps and features shows the installer's Manufacturer and ProductName: winget matches
        # the installed program by them.
        for msi in self.msis.values():
            self.check(locale.get("Publisher") == msi.get("Manufacturer"),
                       f"{name}: Publisher {locale.get('Publisher')!r} is {msi['file']}'s"
                       f" Manufacturer {msi.get('Manufacturer')!r}")
            self.check(locale.get("PackageName") == msi.get("ProductName"),
                       f"{name}: PackageName {locale.get('PackageName')!r} is {msi['file']}'s"
                       f" ProductName {msi.get('ProductName')!r}")

    def installers(self, name, installer):
        self.values(name, installer)
        listed = installer.get("Installers")
        if not self.check(isinstance(listed, list) and listed and
                          all(isinstance(one, dict) for one in listed),
                          f"{name}: Installers is a list of installers"):
            return
        architectures = [one.get("Architecture") for one in listed]
        self.check(sorted(map(str, architectures)) == sorted(self.msis),
                   f"{name}: one installer for each of {sorted(self.msis)}: {architectures}")
        for one in listed:
            arch = one.get("Architecture")
            where = f" ({arch})"
            self.fields(name, one, ONE_INSTALLER_REQUIRED, ONE_INSTALLER_FIELDS, where)
            self.strings(name, one, {"InstallerUrl", "InstallerSha256", "ProductCode"}, where)
            self.values(name, one, where)

            def field(key, one=one):
                return one.get(key, installer.get(key))

            self.check(field("InstallerType") in {"msi", "wix"},
                       f"{name}{where}: InstallerType {field('InstallerType')!r} is msi or wix")
            msi = self.msis.get(arch)
            if msi is None:
                continue
            sha = one.get("InstallerSha256")
            self.check(isinstance(sha, str) and SHA256.match(sha),
                       f"{name}{where}: InstallerSha256 is 64 upper-case hex digits")
            self.check(sha == msi["sha256"],
                       f"{name}{where}: InstallerSha256 is the SHA-256 of {msi['file']} ({msi['sha256']})")
            self.check(one.get("ProductCode") == msi.get("ProductCode")
                       and MSI_GUID.match(str(one.get("ProductCode"))),
                       f"{name}{where}: ProductCode {one.get('ProductCode')!r} is {msi['file']}'s"
                       f" {msi.get('ProductCode')}")
            self.check(field("Scope") == "machine" and msi.get("ALLUSERS") == "1",
                       f"{name}{where}: Scope {field('Scope')!r} is machine, as {msi['file']}"
                       f" installs (ALLUSERS {msi.get('ALLUSERS')!r})")
            self.check(field("ElevationRequirement") == "elevationRequired",
                       f"{name}{where}: a per-machine install needs an administrator"
                       f" (ElevationRequirement {field('ElevationRequirement')!r})")
            language = field("InstallerLocale")
            self.check(LANGUAGE_OF_LOCALE.get(language) == msi.get("ProductLanguage"),
                       f"{name}{where}: InstallerLocale {language!r} is {msi['file']}'s"
                       f" language {msi.get('ProductLanguage')}")
            modes = field("InstallModes") or []
            switches = field("InstallerSwitches") or {}
            silent = str(switches.get("Silent", "")).lower().split()
            progress = str(switches.get("SilentWithProgress", "")).lower().split()
            self.check({"silent", "silentWithProgress"} <= set(modes)
                       and ({"/qn", "/quiet"} & set(silent))
                       and ({"/qb", "/qb!", "/qb-", "/passive"} & set(progress)),
                       f"{name}{where}: silent (/qn) and silent with progress (/qb) installs:"
                       f" {modes} {switches}")
            self.url(name, where, one.get("InstallerUrl"), msi["file"])
            self.entries(name, where, one.get("AppsAndFeaturesEntries"), msi,
                         installer.get("PackageVersion"))

    def url(self, name, where, url, file):
        self.check(isinstance(url, str) and len(url) <= 2048 and URL.match(url)
                   and url.endswith("/" + file),
                   f"{name}{where}: InstallerUrl {url!r} is an address that ends in {file}")
        if self.url_base:
            self.check(url == self.url_base.rstrip("/") + "/" + file,
                       f"{name}{where}: InstallerUrl is in {self.url_base}")
            self.check("placeholder" not in self.texts[name],
                       f"{name}: no word of a placeholder where the address is given")
        else:
            host = re.sub(r"^[A-Za-z]+://([^/]*)/.*$", r"\1", str(url))
            self.check(host.endswith(".invalid")
                       and re.search(r"^#.*InstallerUrl.*placeholder", self.texts[name], re.M),
                       f"{name}{where}: InstallerUrl is a placeholder that cannot resolve"
                       f" ({host}), and a comment says so")

    def entries(self, name, where, entries, msi, package_version):
        if not self.check(isinstance(entries, list) and len(entries) == 1
                          and isinstance(entries[0], dict),
                          f"{name}{where}: one AppsAndFeaturesEntries entry"):
            return
        entry = entries[0]
        where += " AppsAndFeaturesEntries"
        self.check(set(entry) <= ENTRY_FIELDS,
                   f"{name}{where}: only the schema's fields (unknown: {sorted(set(entry) - ENTRY_FIELDS)})")
        for key, property_name in (("ProductCode", "ProductCode"), ("UpgradeCode", "UpgradeCode"),
                                   ("DisplayName", "ProductName"), ("Publisher", "Manufacturer")):
            self.check(entry.get(key) == msi.get(property_name),
                       f"{name}{where}: {key} {entry.get(key)!r} is {msi['file']}'s"
                       f" {property_name} {msi.get(property_name)!r}")
        self.check(MSI_GUID.match(str(entry.get("UpgradeCode"))),
                   f"{name}{where}: UpgradeCode is a braced upper-case GUID")
        shown = msi.get("ProductVersion")
        if shown == package_version:
            self.check("DisplayVersion" not in entry,
                       f"{name}{where}: no DisplayVersion, since Apps and features shows the"
                       f" PackageVersion {shown}")
        else:
            self.check(entry.get("DisplayVersion") == shown,
                       f"{name}{where}: DisplayVersion {entry.get('DisplayVersion')!r} is"
                       f" {msi['file']}'s ProductVersion {shown}, which Apps and features shows")


# Each a way to spoil one file (the file's kind, what, the pattern, its replacement); the
# checks must find every one.
GUID_ZERO = "{00000000-0000-0000-0000-000000000000}"
MUTATIONS = [
    ("installer", "a hash in lower case",
     r"(InstallerSha256: '?)([0-9A-F]{64})", lambda m: m.group(1) + m.group(2).lower()),
    ("installer", "the architectures swapped",
     r"Architecture: x86((?:.|\n)*)Architecture: x64", r"Architecture: x64\1Architecture: x86"),
    ("installer", "an upgrade code not the installer's",
     r"UpgradeCode: '\{[0-9A-F-]+\}'", f"UpgradeCode: '{GUID_ZERO}'"),
    ("installer", "a product code in lower case",
     r"(  ProductCode: ')(\{[0-9A-F-]+\})", lambda m: m.group(1) + m.group(2).lower()),
    ("installer", "per-user scope", r"Scope: machine", "Scope: user"),
    ("installer", "no silent switch", r"  Silent: '/qn'\n", ""),
    ("installer", "a field the schema does not have",
     r"UpgradeBehavior:", "UpgradeBehaviour:"),
    ("installer", "a release date", r"(UpgradeBehavior: install\n)", r"\1ReleaseDate: 2027-01-03\n"),
    ("installer", "a download address that resolves",
     r"replace-with-the-download-address\.invalid", "downloads.example.com"),
    ("installer", "a DisplayVersion Apps and features does not show",
     r"(    ProductCode: )", r"    DisplayVersion: '0.9'\n\1"),
    ("version", "another PackageVersion in one file",
     r"PackageVersion: [^\n]*", "PackageVersion: '9.9.9.9'"),
    ("version", "the wrong manifest type", r"ManifestType: version", "ManifestType: installer"),
    ("version", "a ManifestVersion a YAML reader takes for a number",
     r"ManifestVersion: [^\n]*", "ManifestVersion: 1.12"),
    ("defaultLocale", "no ShortDescription", r"ShortDescription: [^\n]*\n", ""),
    ("defaultLocale", "a field given twice", r"(License: [^\n]*\n)", r"\1License: Freeware\n"),
    ("defaultLocale", "a publisher Apps and features does not show",
     r"Publisher: [^\n]*", "Publisher: Quorvane"),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--manifests", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--msi", action="append", required=True, metavar="ARCH=PATH")
    parser.add_argument("--url-base")
    parser.add_argument("--mutations", action="store_true")
    args = parser.parse_args()

    msis = {}
    for given in args.msi:
        arch, path = given.split("=", 1)
        msis[arch] = msi_facts(path)
    texts = {}
    for name in sorted(os.listdir(args.manifests)):
        with open(os.path.join(args.manifests, name), encoding="utf-8") as file:
            texts[name] = file.read()

    checker = Checker(args.manifests, texts, args.version, msis, args.url_base)
    checker.run()
    for passed, what in checker.results:
        print(("ok: " if passed else "FAIL: ") + what)
    failed = len(checker.failures())

    if args.mutations and failed == 0:
        for kind, what, pattern, replacement in MUTATIONS:
            target = [n for n in texts if (kind == "installer" and n.endswith(".installer.yaml"))
                      or (kind == "defaultLocale" and ".locale." in n)
                      or (kind == "version" and n.count(".") == 2)]
            spoilt = dict(texts)
            changed = re.sub(pattern, replacement, texts[target[0]], count=1) if target else None
            if changed is None or changed == texts[target[0]]:
                print(f"FAIL: the spoilt copy with {what} could not be made")
                failed += 1
                continue
            spoilt[target[0]] = changed
            copy = Checker(args.manifests, spoilt, args.version, msis, args.url_base)
            copy.run()
            found = copy.failures()
            if found:
                print(f"ok: the checks find {what}: {found[0]}")
            else:
                print(f"FAIL: the checks pass a copy with {what}")
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
