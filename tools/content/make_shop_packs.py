#!/usr/bin/env python3
"""Draws the shop's twelve currency packs (art/shop/gold_1..6, diamond_1..6): piles that grow with the pack,
the two largest in a sack and a chest. Run it after changing a shape; the SVGs are committed."""
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "art" / "shop"
BARK = "#5B3A29"

GEM_DEFS = ('<linearGradient id="gem" gradientUnits="userSpaceOnUse" x1="-28" y1="-36" x2="28" y2="44">'
            '<stop offset="0" stop-color="#DDFBFF"/><stop offset="0.5" stop-color="#7FDCEE"/>'
            '<stop offset="1" stop-color="#38A8D0"/></linearGradient>')
COIN_DEFS = ('<linearGradient id="coin" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFEC9E"/>'
             '<stop offset="0.5" stop-color="#FFC94D"/><stop offset="1" stop-color="#EE9B2B"/></linearGradient>'
             '<linearGradient id="edge" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E59A2B"/>'
             '<stop offset="1" stop-color="#BF731E"/></linearGradient>')
WOOD_DEFS = ('<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D2A679"/>'
             '<stop offset="1" stop-color="#9C6F45"/></linearGradient>'
             '<linearGradient id="sack" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F6E7C8"/>'
             '<stop offset="1" stop-color="#C9A77A"/></linearGradient>')


def gem(x, y, scale, angle=0):
    return (f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">'
            '<path d="M-28 -36H28L50 -10L0 44L-50 -10Z" fill="url(#gem)"/>'
            '<path d="M-28 -36L-20 -10H-50Z" fill="#A5ECF5"/><path d="M0 -36L20 -10H-20Z" fill="#DDFBFF"/>'
            '<path d="M28 -36L50 -10H20Z" fill="#4DBBDA"/><path d="M-50 -10H-20L0 44Z" fill="#45B4D2"/>'
            '<path d="M20 -10H50L0 44Z" fill="#2585AE"/>'
            f'<path d="M-28 -36H28L50 -10L0 44L-50 -10Z" fill="none" stroke="{BARK}" stroke-width="{2.2 / scale:.1f}"/>'
            '<path d="M-38 -15L-27 -29" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.95"/></g>')


def coin(x, y, r=16, flat=True):
    ry = r * 0.42 if flat else r
    return (f'<ellipse cx="{x}" cy="{y + 3}" rx="{r}" ry="{ry}" fill="url(#edge)" stroke="{BARK}" stroke-width="2"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{ry}" fill="url(#coin)" stroke="{BARK}" stroke-width="2"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.62:.1f}" ry="{ry * 0.62:.1f}" fill="none" stroke="#D48824" stroke-width="1.4"/>')


def stack(x, base, n, r=16):
    return "".join(coin(x, base - 6 * i, r) for i in range(n))


def upright(x, y, r=17):
    return (f'<circle cx="{x + 2}" cy="{y + 2}" r="{r}" fill="url(#edge)" stroke="{BARK}" stroke-width="2"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#coin)" stroke="{BARK}" stroke-width="2"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.62:.1f}" fill="none" stroke="#D48824" stroke-width="1.4"/>'
            f'<path d="M{x - r * 0.7:.1f} {y - r * 0.2:.1f}Q{x - r * 0.5:.1f} {y - r * 0.7:.1f} {x - r * 0.1:.1f} {y - r * 0.8:.1f}" '
            'fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.9"/>')


def sack(inner):
    return ('<path d="M26 112Q14 70 40 52L50 46H78L88 52Q114 70 102 112Z" fill="url(#sack)" '
            f'stroke="{BARK}" stroke-width="3.5"/>'
            f'<path d="M46 50Q64 58 82 50" fill="none" stroke="{BARK}" stroke-width="3"/>'
            '<path d="M34 98Q30 76 44 64" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>' + inner)


def chest(inner):
    return (inner +
            f'<path d="M18 70H110V112H18Z" fill="url(#wood)" stroke="{BARK}" stroke-width="3.5"/>'
            f'<path d="M18 84H110M44 70V112M84 70V112" stroke="{BARK}" stroke-width="2.5"/>'
            f'<path d="M56 76H72V92H56Z" fill="#FFC94D" stroke="{BARK}" stroke-width="2.5"/>'
            f'<path d="M16 70L26 40H102L112 70Z" fill="url(#wood)" stroke="{BARK}" stroke-width="3.5" opacity="0.0"/>')


def chest_lid():
    return (f'<path d="M18 58Q64 20 110 58V70H18Z" fill="url(#wood)" stroke="{BARK}" stroke-width="3.5" '
            'transform="rotate(-18 18 58) translate(-4 -14)"/>')


def shadow(rx):
    return (f'<ellipse cx="64" cy="112" rx="{rx}" ry="7" fill="{BARK}" opacity="0.12"/>'
            f'<ellipse cx="64" cy="112" rx="{rx * 0.8:.0f}" ry="4.5" fill="{BARK}" opacity="0.14"/>')


SPARK = ('<path d="M96 30Q97.3 35.7 103 37Q97.3 38.3 96 44Q94.7 38.3 89 37Q94.7 35.7 96 30Z" fill="#FFFFFF" '
         'stroke="#E59A2B" stroke-width="1.2"/>')


def diamonds(level):
    piles = {
        1: [(44, 88, 0.36, -20), (84, 88, 0.34, 22), (64, 76, 0.55, 0)],
        2: [(34, 94, 0.32, -24), (94, 94, 0.32, 24), (50, 86, 0.4, -8), (80, 86, 0.4, 10), (64, 72, 0.55, 0)],
        3: [(28, 98, 0.3, -20), (100, 98, 0.3, 20), (46, 92, 0.36, -6), (82, 92, 0.36, 8), (38, 76, 0.36, -14),
            (90, 76, 0.36, 14), (64, 64, 0.58, 0)],
        4: [(24, 100, 0.28, -20), (104, 100, 0.28, 20), (44, 96, 0.34, 0), (84, 96, 0.34, 6), (64, 94, 0.34, 0),
            (34, 80, 0.34, -12), (94, 80, 0.34, 12), (52, 70, 0.42, -6), (78, 70, 0.42, 6), (64, 50, 0.55, 0)],
    }
    if level <= 4:
        body = "".join(gem(*g) for g in piles[level])
        return shadow(30 + level * 6), body
    inner = "".join(gem(*g) for g in [(44, 56, 0.38, -16), (84, 56, 0.38, 16), (64, 44, 0.55, 0)])
    if level == 5:
        return shadow(44), sack(inner) + gem(30, 104, 0.26, -30) + gem(100, 106, 0.26, 28)
    heap = "".join(gem(*g) for g in [(36, 64, 0.34, -14), (92, 64, 0.34, 14), (52, 56, 0.42, -6),
                                      (76, 56, 0.42, 6), (64, 42, 0.58, 0)])
    return shadow(52), chest_lid() + chest(heap) + gem(24, 108, 0.24, -30) + gem(104, 108, 0.24, 28)


def golds(level):
    if level == 1:
        return shadow(36), stack(48, 100, 3, 24) + upright(80, 80, 24)
    if level == 2:
        return shadow(42), stack(36, 104, 4, 21) + stack(72, 104, 3, 21) + upright(92, 78, 21)
    if level == 3:
        return shadow(44), stack(32, 104, 3) + stack(60, 102, 5) + stack(88, 104, 4) + upright(64, 56)
    if level == 4:
        return shadow(50), (stack(26, 106, 3) + stack(50, 104, 5) + stack(76, 104, 6) + stack(100, 106, 4)
                            + upright(44, 60) + upright(84, 54))
    inner = upright(46, 48) + upright(82, 48) + upright(64, 38)
    if level == 5:
        return shadow(46), sack(inner) + coin(26, 106, 13) + coin(104, 108, 13)
    heap = upright(38, 60) + upright(90, 60) + upright(52, 48) + upright(78, 48) + upright(64, 36)
    return shadow(54), chest_lid() + chest(heap) + coin(26, 112, 11) + coin(102, 112, 11)


def write(name, what, defs, parts):
    ground, body = parts
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
           f'<!-- {what} -->\n<defs>{defs}{WOOD_DEFS}</defs>\n'
           f'<g stroke-linejoin="round" stroke-linecap="round" transform="translate(-19 -20) scale(2.3)">\n{ground}\n{body}\n{SPARK}\n</g>\n</svg>\n')
    (OUT / f"{name}.svg").write_text(svg, encoding="utf-8")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    sizes = ["A handful", "A pile", "A heap", "A mound", "A sack", "A chest"]
    for level in range(1, 7):
        write(f"diamond_{level}", f"{sizes[level - 1]} of diamonds", GEM_DEFS, diamonds(level))
        write(f"gold_{level}", f"{sizes[level - 1]} of gold coins", COIN_DEFS, golds(level))


if __name__ == "__main__":
    main()


def banner(name, what, body):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">\n<!-- {what} -->\n'
           '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD3DC"/>'
           '<stop offset="1" stop-color="#3FA7B5"/></linearGradient>' + WOOD_DEFS + COIN_DEFS + '</defs>\n'
           f'<g stroke-linejoin="round" stroke-linecap="round"><rect x="6" y="6" width="388" height="188" rx="26" fill="url(#sky)" stroke="{BARK}" stroke-width="5"/>'
           '<path d="M6 150Q120 128 200 146T394 140V168Q394 194 368 194H32Q6 194 6 168Z" fill="#F6E7C8"/>'
           f'{body}</g>\n</svg>\n')
    (OUT / f"{name}.svg").write_text(svg, encoding="utf-8")


def banners():
    gift = (f'<ellipse cx="200" cy="172" rx="90" ry="10" fill="{BARK}" opacity="0.15"/>'
            f'<path d="M130 92H270V168H130Z" fill="#F2785C" stroke="{BARK}" stroke-width="5"/>'
            f'<path d="M120 70H280V96H120Z" fill="#F59A80" stroke="{BARK}" stroke-width="5"/>'
            f'<path d="M188 70H212V168H188Z" fill="#FFC94D" stroke="{BARK}" stroke-width="4"/>'
            f'<path d="M200 70Q160 30 150 58Q150 74 200 70Q240 74 250 58Q240 30 200 70Z" fill="#FFC94D" stroke="{BARK}" stroke-width="4"/>'
            '<path d="M140 104V150" stroke="#FFFFFF" stroke-width="5" opacity="0.6"/>')
    home = (f'<ellipse cx="200" cy="174" rx="110" ry="10" fill="{BARK}" opacity="0.15"/>'
            f'<path d="M120 100H280V170H120Z" fill="#FFF8EA" stroke="{BARK}" stroke-width="5"/>'
            f'<path d="M100 104L200 38L300 104Z" fill="#B98A5E" stroke="{BARK}" stroke-width="5"/>'
            f'<path d="M184 124H216V170H184Z" fill="#23607A" stroke="{BARK}" stroke-width="4"/>'
            f'<path d="M136 118H168V144H136ZM232 118H264V144H232Z" fill="#FFC94D" stroke="{BARK}" stroke-width="4"/>'
            '<path d="M250 50V30H266V62" fill="#B98A5E" stroke="#5B3A29" stroke-width="4"/>')
    best = (f'<ellipse cx="200" cy="174" rx="100" ry="10" fill="{BARK}" opacity="0.15"/>'
            f'<path d="M200 26L222 72L272 78L236 112L246 162L200 138L154 162L164 112L128 78L178 72Z" fill="#FFC94D" stroke="{BARK}" stroke-width="5"/>'
            '<path d="M200 50L214 80L246 84" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.8"/>'
            f'<circle cx="96" cy="120" r="22" fill="url(#coin)" stroke="{BARK}" stroke-width="4"/>'
            f'<circle cx="306" cy="120" r="22" fill="url(#coin)" stroke="{BARK}" stroke-width="4"/>')
    banner("pack_newbie", "The welcome pack's gift", gift)
    banner("pack_home", "The innkeeper's pack: the inn", home)
    banner("pack_best", "The best choice: a gold star", best)


banners()
