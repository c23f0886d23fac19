#!/usr/bin/env python3
"""Compares the shipped ellipsoid file with the EPSG ellipsoid table that
PROJ's proj.db carries (apt: proj-data). Run by hand when the file changes:
    tools/maintenance/check_ellipsoids.py [src/resources/TFELLIPS.TXT] [/usr/share/proj/proj.db]
Clarke 1880 is the RGS variant (7012), as most African datums use it."""
import sqlite3
import sys

EPSG_CODES = {
    "AUSTRALIANNATIONAL": 7003, "CLARKE1866": 7008, "CLARKE1880": 7012,
    "EVEREST1830": 7015, "AIRY1830": 7001, "AIRYMODIFIED": 7002, "BESSEL1841": 7004,
    "INTERNATIONAL1924": 7022, "KRASSOWSKY1940": 7024, "GRS67": 7036, "GRS80": 7019,
    "WGS72": 7043, "WGS84": 7030,
}


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "src/resources/TFELLIPS.TXT"
    db = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/proj/proj.db"
    connection = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    failures = 0
    for line in open(path, encoding="latin-1"):
        if line.startswith("/*") or not line.strip():
            continue
        name, axis, inverse = line.split()[:3]
        code = EPSG_CODES.get(name)
        if code is None:
            print(f"{name}: no EPSG code, not checked")
            continue
        a, unit, rf, b = connection.execute(
            "select semi_major_axis, uom_code, inv_flattening, semi_minor_axis "
            "from ellipsoid where auth_name = 'EPSG' and code = ?", (str(code),)).fetchone()
        assert str(unit) == "9001", f"{name}: axis not in metres"
        if rf is None:
            rf = a / (a - b)
        ok = float(axis) == a and abs(float(inverse) - rf) <= 1e-12 * rf
        failures += not ok
        print(f"{name}: EPSG {code} a={a} 1/f={rf!r} {'ok' if ok else 'DIFFERS'}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
