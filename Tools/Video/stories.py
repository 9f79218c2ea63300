"""The videos, page by page. The top right corner stays free of anything that matters: the skip button lies there."""

from Sound.tunes import THEME_CALL, THEME_CLOSE, THEME_DANCE, gongs, rondalla

from .actors import FLOOR, Banner, Dude, Notebook, Sprite, fireflies, item, manananggal, person, scenery, sparkles
from .book import Outdoors, Page, Painting, Story
from .drawing import GROUND


def loading():
    actors = [
        scenery("coconut-palm", 190),
        scenery("bahay-kubo", 400),
        scenery("flowers", 960),
        scenery("banana-plant", 1180),
        Dude(600, [(1.5, 600 + 1.5 * 192)]),
    ]
    return Story([Page(1.5, "Sandali lang…", Outdoors("town", pan=144), actors)])


def map_intro():
    home = [
        Dude(440, [(1, 560)], y=600),
        person("sibling", 850, 603, flip=True, hop=10),
        Sprite("Icons/note", 730, 440, 2.8, appears=0.7, poof=True, bob=8, sway=5),
        *sparkles(730, 375, 140, 115, 1),
    ]
    river = [
        scenery("coconut-palm", 150),
        scenery("reeds", 1010),
        scenery("banana-plant", 1240),
        Notebook("tulay", 620, 200, 0.4),
        Sprite("Things/bridge", 740, GROUND + 32, 1.3, appears=1.9, poof=True),
        Dude(400, [(2.4, 400), (4.5, 900)]),
    ]
    pages = [
        Page(3, "May mahiwagang kuwaderno si Dude.", Painting("home"), home),
        Page(4.5, "Nagkakatotoo ang bawat isulat niya!", Outdoors("town", (540, 940), water=True), river),
    ]
    return Story(pages, rondalla, "G D5 G5 A5 | G B5:2 A5:.5 G5:.5 | C E5 G5 C6 | D7 B5:2 A5 | G G5:3")


def level_1():
    def blown(number, x, y, *route):
        return item(f"laundry-{number}", x, y, sway=12, route=[(0.3 + 0.2 * number, x, y), *route])

    yard = [
        scenery("bahay-kubo", 230, 1.15),
        scenery("mango-tree", 1150),
        scenery("clothesline", 600),
        person("linda", 600),
        Dude(-60, [(0.6, -60), (2.8, 385)]),
        blown(1, 730, 366, (1.5, 930, 220), (2.3, 1080, 270)),
        blown(2, 645, 380, (1.6, 900, 180), (2.8, 1270, 480)),
        blown(3, 560, 381, (1.8, 720, 190), (3.4, 1010, 340)),
        blown(4, 478, 369, (2.2, 640, 210), (4.5, 860, 150)),
        item("tap-marker", 600, 345, appears=2.2, bob=5),
    ]
    cove = [
        scenery("coconut-palm", 160),
        scenery("starfish", 330),
        *[item(f"herb-{number}", 540 + 75 * number, appears=0.5 + 0.25 * number) for number in (1, 2, 3)],
        person("sirena", 1060, GROUND + 40, flip=True),
        Dude(240, [(1.6, 480)]),
    ]
    dusk = [
        scenery("stone-house", 220),
        scenery("street-lamp", 640),
        scenery("bush", 1240),
        Sprite("Characters/manananggal-lower", 1120, scale=1.4),
        Dude(300, [(1.2, 500)], startled=1.5),
        manananggal(1500, 520, route=[(1.6, 930, 440), (4, 900, 430)]),
    ]
    pages = [
        Page(4, "Naku! Tinangay ang sinampay ni Aling Linda!", Outdoors("town"), yard),
        Page(3.75, "Sa dagat, naghihintay ang Sirena.", Outdoors("cove", (840, 1600), water=True), cove),
        Page(4.25, "Pagsapit ng dilim, mag-ingat sa Manananggal!", Outdoors("dusk"), dusk),
    ]
    return Story(pages, rondalla, f"{THEME_CALL} | Em G5:3")


def level_2():
    litter = ["banana-peel", "bottle", "plastic-bag", "can", "candy-wrapper", "styrofoam"]
    forest = [scenery("dead-tree", 130)]
    for index, x in enumerate([400, 750, 1100]):
        felled = 1 + 0.7 * index
        forest += [
            scenery("stump-1", x, 1.3, appears=felled),
            scenery("young-tree", x, 1.5, vanishes=felled, poof=True),
        ]
    for index, (name, x) in enumerate(zip(litter, [270, 530, 630, 880, 980, 1230])):
        forest.append(item(f"trash-{name}", x, appears=0.4 + 0.4 * index))
    mound = [
        scenery("night-tree", 170),
        scenery("nuno-mound", 1090, 1.5),
        scenery("mushrooms", 1310),
        person("nuno", 860, flip=True),
        person("sibling", 650, vanishes=2, poof=True),
        Dude(420, startled=2.1),
        *fireflies((560, 250), (760, 320), (1180, 240)),
    ]
    village = [
        scenery("bamboo-clump", 140),
        scenery("lolo-house", 1090, 1.15),
        scenery("chicken", 900, 1.3, hop=4),
        person("lolo", 770, flip=True),
        Dude(180, [(2.2, 580)]),
    ]
    pages = [
        Page(4, "Dinumihan at kinalbo ng mga tao ang gubat.", Outdoors("bald-forest"), forest),
        Page(4.5, "Nagalit si Nuno at itinago ang kapatid ni Dude!", Outdoors("mound"), mound),
        Page(3.5, "Tara, magtanong tayo kay Lolo!", Outdoors("village"), village),
    ]
    score = """Em E5 G5 B5 | Am C6:2 A5 | B7 B5:1.5 A5:.5 F#5 | Em E5:3 |
        C E5 G5 C6 | G B5:2 G5 | D7 A5 D5 F#5 | G G5:3"""
    return Story(pages, rondalla, score)


def level_3():
    grove = [
        scenery("balete-small", 200),
        scenery("old-gate-closed", 900, 1.2),
        scenery("fern", 1130),
        scenery("ruin-pillar", 1260),
    ]
    locks = [(850, 330), (950, 330), (850, 480), (950, 480)]
    arriving = [*grove, Dude(100, [(3, 620)])]
    locked = [
        *grove,
        *[item("padlock", x, y, appears=0.6 + 0.3 * index, sway=4) for index, (x, y) in enumerate(locks)],
        Dude(620),
        item("thought-bubble", 680, 360, 1.5, appears=2, bob=4),
    ]
    gorge = [
        scenery("balete-small", 1240),
        scenery("mushrooms", 480),
        scenery("fern", 110),
        person("kapre", 1010, scale=1.05),
        Dude(100, [(1.4, 330)], startled=1.6),
    ]
    pages = [
        Page(3.75, "May lumang tarangkahan sa gubat ng balete.", Outdoors("grove"), arriving),
        Page(4, "Apat ang kandado. Ano kaya ang pambukas?", Outdoors("grove"), locked),
        Page(4, "Sa may bangin, nagbabantay ang Kapre!", Outdoors("gorge", (550, 870)), gorge),
    ]
    score = "E2 E4 G4:.5 A4:.5 B4 G4 | A2 A4:.5 B4:.5 D5 B4:2 | G2 E5 D5:.5 B4:.5 A4 G4 | B2 A4 G4 D4:2 | E2 E4"
    return Story(pages, gongs, score)


def level_4():
    entrance = [
        scenery("cave-mouth", 230, 1.15),
        scenery("torch", 520, 1.2),
        scenery("crystal-1", 900, 1.4),
        scenery("stalagmite", 1100, 1.3),
        scenery("crystal-2", 1240, 1.4),
        Dude(220, [(3, 740)]),
    ]
    river = [
        scenery("torch", 130, 1.2),
        scenery("boulder", 500, 1.2, appears=0.7),
        scenery("boulder", 1150, 1.2, appears=1.1),
        scenery("crystal-2", 1300, 1.4),
        Dude(140, [(1, 300)]),
        item("thought-bubble", 360, 360, 1.5, appears=1.6, bob=4),
    ]
    tools = [("axe", 360, 440, 1.6), ("stairs", 510, 340, 0.7), ("bridge", 740, 250, 0.8), ("gunting", 980, 350, 1.8)]
    ready = [scenery("crystal-1", 170, 1.4), scenery("torch", 1200, 1.2), Dude(690)]
    for index, (name, x, y, scale) in enumerate(tools):
        ready.append(Sprite(f"Things/{name}", x, y, scale, appears=0.7 + 0.4 * index, poof=True, bob=6))
    ready.append(item("potion", 1030, 490, 1.7, appears=2.3, poof=True, bob=6))
    pages = [
        Page(3.75, "Sa kuweba ang daan paakyat ng bundok.", Outdoors("cave"), entrance),
        Page(4, "May mga bato, bangin, at ilog sa loob.", Outdoors("cave", (640, 1030), water=True), river),
        Page(4, "Gamitin ang lahat ng natutuhan mo!", Outdoors("cave"), ready),
    ]
    score = """A2 A4 E5 D5:.5 E5:.5 A4 | G2 G4 D5 C5:.5 D5:.5 G4 | A2 A4:.5 C5:.5 D5 E5 G5 |
        G2 E5:.5 D5:.5 C5 D5:.5 E5:.5 G5 | C3 C5"""
    return Story(pages, gongs, score)


def level_5():
    climb = [scenery("pine", 160), scenery("exit-arrow", 980), scenery("pine", 1230, 0.85), Dude(220, [(3.75, 820)])]
    creatures = [
        scenery("pine", 110),
        scenery("summit-flag", 1280),
        person("kapre", 1060, scale=1.05),
        manananggal(800, -20, route=[(0.6, 800, -20), (1.8, 680, 400)]),
        Dude(160, [(0.9, 320)], startled=1.5),
    ]
    ready = [
        scenery("pine", 150),
        scenery("summit-flag", 1220),
        Notebook("bawang", 560, 210, 0.5),
        Dude(560),
        Sprite("Things/garlic", 830, 480, 2.4, appears=2, poof=True, bob=8),
        *sparkles(830, 435, 115, 95, 2.2),
    ]
    pages = [
        Page(3.5, "Gabi na. Malapit na ang tuktok!", Outdoors("summit"), climb),
        Page(4, "Naroon ang Kapre at ang Manananggal!", Outdoors("summit"), creatures),
        Page(4.5, "Kaya mo iyan, Dude! Salita ang lakas mo.", Outdoors("summit"), ready),
    ]
    score = """Em B4 E5 F#5 | Em G5:2 E5 | Am A5 C6 A5 | B7 B5:3 | Em G5:.5 A5:.5 B5 B5 | C C6:2 E6 |
        G D6:1.5 B5:.5 G5 | D7 A5 B5 A5 | G G5:3"""
    return Story(pages, rondalla, score)


def ending():
    peace = [
        scenery("balete", 1080, 0.8),
        scenery("flowers", 170, 1.3),
        person("kapre", 960, scale=0.95),
        manananggal(620, 370, 1.0, route=[(4.5, 420, 300)]),
        Dude(560),
        Sprite("Icons/heart", 700, 450, 1.2, appears=1, bob=8),
        Sprite("Icons/heart", 770, 370, 1.2, appears=1.4, bob=8),
    ]
    forest = [
        *[scenery("young-tree", x, 1.4, appears=0.6 + 0.3 * n) for n, x in enumerate([150, 380, 1040, 1260])],
        scenery("nuno-mound", 850, 1.2),
        *[scenery("flowers", x, appears=1.8) for x in (265, 1150)],
        person("nuno", 630, hop=12),
    ]
    road = [
        scenery("coconut-palm", 140),
        scenery("bahay-kubo", 1150, 1.15),
        person("lolo", 930, flip=True),
        person("sibling", 120, hop=14, route=[(3.2, 620, FLOOR)]),
        Dude(260, [(3.2, 760)]),
    ]
    guests = [("driver", 150), ("fely", 290), ("linda", 430), ("sibling", 720), ("lolo", 880), ("nuno", 1030)]
    fiesta = [
        *[person(name, x, 585, flip=x > 640, hop=12) for name, x in guests],
        scenery("chicken", 1150, 1.4, 585, flip=True, hop=18),
        Dude(580, y=582),
    ]
    finale = [*fiesta, Banner("Wakas", 640, 235, 0.6), *sparkles(640, 260, 340, 110, 0.9)]
    pages = [
        Page(4, "Payapa na ang Kapre at ang Manananggal.", Outdoors("gorge"), peace),
        Page(3.75, "Luntian na muli ang gubat ni Nuno.", Outdoors("grove"), forest),
        Page(3.75, "Umuwi na si Dude at ang kapatid niya.", Outdoors("village"), road),
        Page(3.25, "Nagpista ang buong bayan!", Painting("fiesta"), fiesta),
        Page(3.75, "Maraming salamat sa tulong mo!", Painting("fiesta"), finale),
    ]
    return Story(pages, rondalla, f"{THEME_DANCE} | {THEME_CLOSE}")


STORIES = [loading, map_intro, level_1, level_2, level_3, level_4, level_5, ending]
