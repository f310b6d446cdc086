"""Every text that module/ marks for translation has a finished Spanish and
English translation in translations/module_es.ts and module_en.ts.

Arguments: LUPDATE MODULE_DIR TS_FILE...
lupdate extracts the marked texts of the sources and forms as they are now,
so a new text without its translation fails here.
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(ts_file):
    """(context, source) -> translation, for the finished translations only."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None
            text = (translation.text or "") if translation is not None else ""
            found[(name, message.findtext("source"))] = text if finished else ""
    return found


def main():
    lupdate, module_dir, *ts_files = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        extracted = Path(tmp) / "module.ts"
        subprocess.run(
            [lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h,ui",
             "-I", str(Path(module_dir).parent), module_dir, "-ts", str(extracted)],
            check=True)
        wanted = sorted(messages(extracted))
    if not wanted:
        print("lupdate found no texts in", module_dir)
        return 1
    faults = []
    for ts_file in ts_files:
        have = messages(ts_file)
        for key in wanted:
            if not have.get(key):
                faults.append(f"{Path(ts_file).name}: {key[0]}: {key[1]!r} has no translation")
    for fault in faults:
        print(fault)
    print(f"{len(wanted)} texts, {len(ts_files)} languages, {len(faults)} missing")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
