"""Every gun of the three catalogues: its drawing, its accent colour and, for the mode-1 guns, the
calibre its shell, bullet icon and muzzle flash are drawn for."""

from dataclasses import dataclass

from gun_art import guns


@dataclass
class Gun:
    sprite: str  # the catalogue's sprite name
    draw: callable
    accent: str
    wood: str = "#3A3F4B"  # polymer by default
    metal: str = "steel"  # steel, black or tan
    calibre: str = "pistol"  # pistol, magnum, rifle, shell, heavy
    flash: str = "star"  # star, long, wide, side, small


# Mode 1: the guns played on screen.
MODE1 = [
    Gun("Viper9", lambda: guns.pistol(slide_length=860, rail=True, grip_angle=16), "#36C2B4", metal="black"),
    Gun("KestrelP45", lambda: guns.pistol(slide_length=960, slide_height=140, rail=False, hammer=True,
                                          beavertail=True, wood_grip=True, grip_angle=10, serrations=8),
        "#B5763A", wood="#7A4A26", calibre="magnum"),
    Gun("Ironclad6", lambda: guns.revolver(barrel_length=560), "#C8923E", wood="#6B3F22", calibre="magnum",
        flash="wide"),
    Gun("HornetSMG", lambda: guns.smg(receiver=560, barrel=260, stock="wire", mag_len=320), "#F5B335",
        metal="black", flash="long"),
    Gun("MarauderAR", lambda: guns.rifle(barrel=640, receiver=560, handguard=470, device="flash_hider",
                                         mag_curve=0.18, stock="collapsible"), "#C9A66B", metal="black",
        calibre="rifle", flash="long"),
    Gun("Thunder12", lambda: guns.rifle(barrel=900, receiver=430, handguard=0, stock="fixed", mag_len=0,
                                        device="bead", top=None, front_post=False, tube_mag=True, pump=True,
                                        stock_len=600, barrel_h=54, wood=True, grip=False), "#E8505B", wood="#4A2E1E",
        calibre="shell", flash="wide"),
    Gun("EmberCarbine", lambda: guns.rifle(barrel=560, receiver=600, handguard=380, device="slant",
                                           mag_curve=0.45, mag_len=280, stock="fixed", wood=True, top=None,
                                           gas_tube=True, stock_len=560), "#D2692E", wood="#9A4A22",
        calibre="rifle", flash="star"),
    Gun("LongbowSR", lambda: guns.rifle(barrel=1000, receiver=520, handguard=0, device="brake", mag_len=120,
                                        mag_curve=0, stock="fixed", top=None, front_post=False, optic="scope",
                                        bolt=True, thumbhole=True, fluted=True, stock_len=640, grip=False,
                                        bipod_kind="folded", barrel_h=44), "#8FA03C", wood="#4F5A2E",
        calibre="heavy", flash="side"),
    Gun("CycloneLMG", lambda: guns.rifle(barrel=820, receiver=640, handguard=520, device="flash_hider",
                                         mag_len=0, box_mag=True, stock="fixed", top="rail", carry=True,
                                         heat_shield=True, bipod_kind="open", stock_len=520, barrel_h=50),
        "#5DA9E9", metal="black", calibre="rifle", flash="long"),
    Gun("RaptorMk2", lambda: guns.bullpup(body=960, barrel=380), "#B04BD8", calibre="rifle", flash="star"),
]

# Modes 2 and 3: only their tile icons are drawn here.
MODE2 = [
    Gun("SpecterVX", lambda: guns.rifle(barrel=600, receiver=560, handguard=520, optic="dot",
                                        device="brake", mag_curve=0.1, stock="collapsible"), "#3C8DFF"),
    Gun("Nomad45", lambda: guns.pistol(slide_length=920, rail=True, comp=True, long_mag=90), "#E8505B"),
    Gun("TempestQ7", lambda: guns.smg(receiver=620, barrel=180, stock="collapsible", mag_len=360,
                                      mag_curve=0.12, fore_grip=False, device="suppressor"), "#3DBE6C"),
    Gun("WardenSG", lambda: guns.rifle(barrel=760, receiver=520, handguard=0, stock="collapsible", mag_len=200,
                                       mag_width=150, device="brake", top="rail", front_post=False, pump=True,
                                       barrel_h=56), "#F5B335"),
    Gun("GoliathMG", lambda: guns.rifle(barrel=760, receiver=700, handguard=420, device="flash_hider",
                                        mag_len=0, drum=True, stock="fixed", carry=True, top=None,
                                        bipod_kind="open", barrel_h=52), "#C8923E"),
    Gun("HalcyonLR", lambda: guns.rifle(barrel=960, receiver=520, handguard=300, device="suppressor",
                                        mag_len=130, stock="fixed", top=None, optic="scope", bolt=True,
                                        front_post=False, stock_len=620), "#9B7BEA"),
    Gun("CorsairDMR", lambda: guns.rifle(barrel=760, receiver=580, handguard=480, device="brake", mag_len=180,
                                         mag_curve=0.05, optic="scope", top="rail", stock="collapsible",
                                         front_post=False), "#36C2B4"),
]

MODE3 = [
    Gun("Falcon22", lambda: guns.pistol(slide_length=620, rail=False, barrel_extra=360, grip_angle=8,
                                        serrations=4), "#E8505B"),
    Gun("Osprey9", lambda: guns.pistol(slide_length=880, rail=True, dot_sight=True), "#3C8DFF"),
    Gun("Drake357", lambda: guns.revolver(barrel_length=380, lug=True, grip_angle=8), "#C8923E"),
    Gun("VanguardR", lambda: guns.rifle(barrel=700, receiver=600, handguard=440, device="flash_hider",
                                        mag_curve=0.05, mag_len=200, stock="fixed", wood=True, top=None,
                                        stock_len=600, grip=False), "#B5763A"),
    Gun("MagpieSX", lambda: guns.smg(receiver=520, barrel=160, stock="collapsible", mag_len=300,
                                     mag_curve=0.3, shroud=False, fore_grip=True, device="flash_hider",
                                     mag_x=0.5), "#F5B335"),
    Gun("Sentinel308", lambda: guns.rifle(barrel=900, receiver=520, handguard=360, device="brake", mag_len=140,
                                          stock="fixed", top="rail", optic="scope", bolt=True, front_post=False,
                                          thumbhole=True, stock_len=620), "#3DBE6C"),
    Gun("HarrierX", lambda: guns.bullpup(body=880, barrel=300, optic="handle"), "#36C2B4"),
    Gun("Condor50", lambda: guns.rifle(barrel=1060, receiver=640, handguard=420, device="brake", mag_len=160,
                                       stock="fixed", top="rail", optic="scope", front_post=False,
                                       bipod_kind="open", stock_len=600, barrel_h=60, heat_shield=True),
        "#E8505B"),
]
