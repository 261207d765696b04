"""Parts of a flat vector drawing and their SVG: shapes with a tone, an outline and a drop shadow.

The game's SVG loader draws paths, rectangles, circles, polygons, solid fills, strokes and gradients;
these helpers keep to those (no filters, masks, text or <use>). A drawing is a list of parts, drawn in
order. The shadow is every part's shape again, offset and in opaque dark colours, so overlapping parts
never make a darker blot the way translucent copies would.
"""

from dataclasses import dataclass


def fmt(value):
    """A number as short SVG text."""
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


@dataclass
class Part:
    kind: str  # rect, poly, path, circle, tube (a stroked path drawn with an outline), line
    tone: str
    geom: dict
    shadow: bool = True  # part of the silhouette the shadow is made of
    outline: bool = True


def rect(tone, x, y, w, h, r=0, **flags):
    return Part("rect", tone, dict(x=x, y=y, w=w, h=h, r=r), **flags)


def poly(tone, points, **flags):
    return Part("poly", tone, dict(points=points), **flags)


def path(tone, d, **flags):
    return Part("path", tone, dict(d=d), **flags)


def circle(tone, cx, cy, r, **flags):
    return Part("circle", tone, dict(cx=cx, cy=cy, r=r), **flags)


def tube(tone, d, width, **flags):
    """A stroked path (a wire stock, a trigger guard) with the outline drawn around the stroke."""
    return Part("tube", tone, dict(d=d, width=width), **flags)


def line(tone, x1, y1, x2, y2, width, **flags):
    """A detail line (serrations, grooves): no outline and no shadow."""
    flags.setdefault("shadow", False)
    flags.setdefault("outline", False)
    return Part("line", tone, dict(x1=x1, y1=y1, x2=x2, y2=y2, width=width), **flags)


def shape(part, fill, stroke, stroke_width, extra=""):
    """One part's element with the given colours."""
    g = part.geom
    paint = f'fill="{fill}"'
    if stroke:
        paint += f' stroke="{stroke}" stroke-width="{fmt(stroke_width)}" stroke-linejoin="round"'
    if part.kind == "rect":
        r = f' rx="{fmt(g["r"])}" ry="{fmt(g["r"])}"' if g["r"] else ""
        return (f'<rect x="{fmt(g["x"])}" y="{fmt(g["y"])}" width="{fmt(g["w"])}" '
                f'height="{fmt(g["h"])}"{r} {paint}{extra}/>')
    if part.kind == "poly":
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in g["points"])
        return f'<polygon points="{pts}" {paint}{extra}/>'
    if part.kind == "path":
        return f'<path d="{g["d"]}" {paint}{extra}/>'
    if part.kind == "circle":
        return f'<circle cx="{fmt(g["cx"])}" cy="{fmt(g["cy"])}" r="{fmt(g["r"])}" {paint}{extra}/>'
    raise ValueError(part.kind)


def stroked(part, colour, width):
    g = part.geom
    common = (f'fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
              'stroke-linecap="round" stroke-linejoin="round"')
    if part.kind == "tube":
        return f'<path d="{g["d"]}" {common}/>'
    return (f'<line x1="{fmt(g["x1"])}" y1="{fmt(g["y1"])}" x2="{fmt(g["x2"])}" '
            f'y2="{fmt(g["y2"])}" {common}/>')


@dataclass
class Style:
    tones: dict  # tone letter -> colour
    outline: str = "#0E1118"
    outline_width: float = 6
    shadow: tuple = ()  # ((dx, dy, colour, spread), ...), outermost first

    def colour(self, tone):
        return self.tones[tone]


def inner(document):
    """What lies inside a document's <svg> element, to be drawn as part of another picture."""
    return document.split("\n", 1)[1].rsplit("</svg>", 1)[0]


def render(parts, width, height, style):
    """The SVG document of the parts on a transparent canvas of width x height."""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">']
    for dx, dy, colour, spread in style.shadow:
        out.append(f'<g transform="translate({fmt(dx)},{fmt(dy)})">')
        for part in parts:
            if not part.shadow:
                continue
            if part.kind in ("tube", "line"):
                out.append(stroked(part, colour, part.geom["width"] + style.outline_width + spread))
            else:
                out.append(shape(part, colour, colour, style.outline_width + spread))
        out.append("</g>")
    for part in parts:
        fill = style.colour(part.tone)
        if part.kind == "tube":
            if part.outline:
                out.append(stroked(part, style.outline, part.geom["width"] + 2 * style.outline_width))
            out.append(stroked(part, fill, part.geom["width"]))
        elif part.kind == "line":
            out.append(stroked(part, fill, part.geom["width"]))
        else:
            stroke = style.outline if part.outline else None
            out.append(shape(part, fill, stroke, style.outline_width))
    out.append("</svg>")
    return "\n".join(out) + "\n"
