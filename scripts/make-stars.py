"""Writes resources/stars.str, the star file the program ships, and resources/stars-source.txt
beside it, which names the catalogue's source, its licence and the command that made it.

Source: the module ephem.stars of PyEphem (Debian package python3-ephem, LGPL-3): 115 named
bright stars of the Hipparcos catalogue (ESA 1997) under their IAU names, J2000 positions and
proper motions. Some stars stand there under two names; each star gets one record here.

Each record is three lines, as the program reads them: the star's Russian name (from the table
below), its ecliptic longitude in decimal degrees for the mean equinox of 1900 January 0.5
(T = 0, JD 2415020.0, where the program counts its centuries from) with the proper motion carried
to that moment, and the orb in degrees. Orb rule by visual magnitude m: m <= 1.0 gives 2 degrees,
m <= 2.0 gives 1.5 degrees, fainter stars 1 degree.

The catalogue holds star records only: every record the star base and the star list read is a
star. What the file came from is said in the text file beside it (UTF-8), which the build
copies into the program's folder with the catalogue.

Run by Debian's python3 (scripts/make-stars.sh installs the package and writes the file):
    /usr/bin/python3 scripts/make-stars.py resources/stars.str resources/stars-source.txt
The catalogue: code page 1251, CR LF line ends.
"""

import sys

import ephem
import ephem.stars

COMMAND = "scripts/make-stars.sh"

# One name per star: where ephem.stars lists a star twice, the name kept here decides.
RUSSIAN = {
    "Acamar": "Акамар", "Achernar": "Ахернар", "Acrux": "Акрукс", "Adhara": "Адара",
    "Hadar": "Хадар", "Albereo": "Альбирео", "Alkaid": "Алькаид", "Alcor": "Алькор",
    "Alcyone": "Альциона", "Aldebaran": "Альдебаран", "Alderamin": "Альдерамин",
    "Alfirk": "Альфирк", "Algenib": "Альгениб", "Algieba": "Альгиеба", "Algol": "Алголь",
    "Alhena": "Альхена", "Alioth": "Алиот", "Almach": "Аламак", "Alnair": "Альнаир",
    "Alnilam": "Альнилам", "Alnitak": "Альнитак", "Alphard": "Альфард",
    "Alphecca": "Альфекка", "Alpheratz": "Альферац", "Alshain": "Альшаин",
    "Altair": "Альтаир", "Ankaa": "Анкаа", "Antares": "Антарес", "Arcturus": "Арктур",
    "Arkab Posterior": "Аркаб Задний", "Arkab Prior": "Аркаб Передний", "Arneb": "Арнеб",
    "Atlas": "Атлас", "Atria": "Атрия", "Avior": "Авиор", "Bellatrix": "Беллатрикс",
    "Betelgeuse": "Бетельгейзе", "Canopus": "Канопус", "Capella": "Капелла", "Caph": "Каф",
    "Castor": "Кастор", "Cebalrai": "Цебальрай", "Deneb": "Денеб", "Denebola": "Денебола",
    "Diphda": "Дифда", "Dubhe": "Дубхе", "Electra": "Электра", "Elnath": "Эльнат",
    "Eltanin": "Этамин", "Enif": "Эниф", "Fomalhaut": "Фомальгаут", "Gacrux": "Гакрукс",
    "Gienah": "Гиена", "Hamal": "Хамаль", "Izar": "Ицар", "Kaus Australis": "Каус Аустралис",
    "Kochab": "Кохаб", "Maia": "Майя", "Markab": "Маркаб", "Megrez": "Мегрец",
    "Menkalinan": "Менкалинан", "Menkar": "Менкар", "Menkent": "Менкент", "Merak": "Мерак",
    "Merope": "Меропа", "Miaplacidus": "Миаплацидус", "Mimosa": "Мимоза", "Minkar": "Минкар",
    "Mintaka": "Минтака", "Mirach": "Мирах", "Mirfak": "Мирфак", "Mirzam": "Мирзам",
    "Mizar": "Мицар", "Naos": "Наос", "Nihal": "Нихал", "Nunki": "Нунки", "Peacock": "Павлин",
    "Phecda": "Фекда", "Polaris": "Полярная", "Pollux": "Поллукс", "Procyon": "Процион",
    "Rasalgethi": "Расальгети", "Rasalhague": "Расальхаге", "Regulus": "Регул",
    "Rigel": "Ригель", "Rigil Kentaurus": "Толиман", "Rukbat": "Рукбат", "Sabik": "Сабик",
    "Sadalmelik": "Садалмелик", "Sadr": "Садр", "Saiph": "Саиф", "Scheat": "Шеат",
    "Schedar": "Шедар", "Shaula": "Шаула", "Sheliak": "Шелиак", "Sirius": "Сириус",
    "Spica": "Спика", "Suhail": "Сухаиль", "Sulafat": "Сулафат", "Tarazed": "Таразед",
    "Taygeta": "Тайгета", "Thuban": "Тубан", "Unukalhai": "Унукальхай", "Vega": "Вега",
    "Vindemiatrix": "Виндемиатрикс", "Wezen": "Везен", "Zaurak": "Заурак",
    "Zubenelgenubi": "Зубен Эльгенуби",
}

SOURCE = """\
stars.str: {count} bright fixed stars for the mean equinox of 1900 January 0.5 (JD 2415020.0)

Source: the star list ephem.stars of PyEphem {version} (Debian package python3-ephem), named
bright stars of the Hipparcos catalogue (ESA 1997, SP-1200) with their J2000 positions and
proper motions, carried to 1900 and turned into ecliptic longitudes.
Licence: PyEphem and its star list are distributed under the GNU LGPL version 3; the Hipparcos
catalogue (ESA 1997) is openly published data.
Made by: {command} (scripts/make-stars.py)

Each record is three lines: the star's Russian name, its ecliptic longitude in degrees and its
orb in degrees (2 for magnitude 1.0 and brighter, 1.5 to magnitude 2.0, 1 for fainter stars).
Code page 1251, CR LF line ends.
"""

EPOCH = ephem.Date(0)  # 1899/12/31 12:00 UT = 1900 January 0.5, JD 2415020.0


def orb(magnitude):
    if magnitude <= 1.0:
        return "2"
    if magnitude <= 2.0:
        return "1.5"
    return "1"


def records():
    by_place = {}
    for line in ephem.stars.db.splitlines():
        name, place = line.split(",", 1)
        by_place.setdefault(place, []).append(name)
    rows = []
    for names in by_place.values():
        kept = [n for n in names if n in RUSSIAN]
        if len(kept) != 1:
            raise SystemExit("no single Russian name for " + "/".join(names))
        star = ephem.star(kept[0])
        star.compute(EPOCH, epoch=EPOCH)
        ecliptic = ephem.Ecliptic(ephem.Equatorial(star.a_ra, star.a_dec, epoch=EPOCH))
        longitude = float(ecliptic.lon) * 180 / ephem.pi
        rows.append((longitude, RUSSIAN[kept[0]], star.mag))
    rows.sort()
    return rows


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: make-stars.py CATALOGUE SOURCE-TEXT")
    lines = []
    stars = records()
    for longitude, name, magnitude in stars:
        lines += [name, "%.6f" % longitude, orb(magnitude)]
    with open(sys.argv[1], "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1251"))
    text = SOURCE.format(count=len(stars), version=ephem.__version__, command=COMMAND)
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


main()
