"""Writes the won-level screen templates and the upgrades panel under data/templates/UI.

The screens are laid out here rather than by hand: the multiplier's sectors sit on an arc whose
angles follow the arrow's range, and every length scales with one factor. Run it from anywhere:
    python3 scripts/screen_templates.py
"""
import json, math, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'templates')

# Laid out for the level UI's canvas (1080 x 1920 reference, matched half way): every length
# below is in the units of a 600-wide card and grows by S.
S = 1.4

def sc(values):
    return [round(v * S, 1) for v in values]

def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "_anchorMin": list(amin), "_anchorMax": list(amax or amin),
         "_anchoredPosition": sc(pos), "_sizeDelta": sc(size)}
    if pivot:
        r["_pivot"] = list(pivot)
    return r

def stretch():
    return rect((0, 0), (1, 1), (0, 0), (0, 0))

def img(color, sprite="Rounded", raycast=False):
    return {"type": "Image", "_sprite": sprite, "_color": list(color), "_raycastTarget": raycast}

def text(t, size=36, color=(1, 1, 1, 1), align="Center"):
    return {"type": "TextLabel", "_text": t, "_fontSize": round(size * S), "_color": list(color),
            "_alignment": align}

def obj(name, comps, children=None, active=True, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if rotation is not None:
        o["rotation"] = rotation
    o["components"] = comps
    if children:
        o["children"] = children
    return o

def hidden_group():
    return {"type": "CanvasGroup", "_alpha": 0.0, "_interactable": False, "_blocksRaycasts": False}

WHITE = (1, 1, 1, 1)
GOLD = (1.0, 0.8, 0.2, 1)
CARD = (0.15, 0.11, 0.24, 0.96)
DARK = (0.08, 0.06, 0.12, 1)

def label(name, t, size, pos, box, color=WHITE, align="Center", amin=(0.5, 0.5)):
    return obj(name, [rect(amin, None, pos, box), text(t, size, color, align)])

def button(name, t, pos, size, color, extra, children=None, font=38):
    kids = [label("Label", t, font, (0, 0), size, WHITE)] + (children or [])
    return obj(name, [rect((0.5, 0.5), None, pos, size), img(color, "Rounded", True),
                      {"type": "Button"}] + extra, kids)

def skip(pos):
    # A quiet text button: the way on without watching an ad. It enters the screen the level
    # UI points it at (screens of separate templates cannot name each other).
    return obj("SkipButton", [rect((0.5, 0.5), None, pos, (300, 64)),
                              img((1, 1, 1, 0.0), "", True), {"type": "Button"},
                              {"type": "EnterStateButton", "_screenState": None}],
               [label("Label", "No, thanks", 30, (0, 0), (300, 64), (0.85, 0.82, 0.95, 1))])

def blocker():
    # Catches the pointer over the whole screen, so nothing behind the panel reacts.
    return obj("Blocker", [stretch(), img((0.02, 0.0, 0.05, 0.55), "", True)])

def save(rel, tree):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(tree, f, indent=1)
        f.write('\n')

# --- victory: a banner that stays under the screens that follow
save('UI/Screens/Victory.json', obj("Victory", [stretch(), hidden_group(),
    {"type": "VictoryMenuScreenState"}], [
    obj("Banner", [rect((0.5, 0), None, (0, 60), (560, 84), (0.5, 0)), img(GOLD)], [
        label("Title", "LEVEL COMPLETE!", 46, (0, 0), (560, 84), DARK)])]))

# --- monster unlock
save('UI/Screens/MonsterUnlock.json', obj("MonsterUnlock", [stretch(), hidden_group(),
    {"type": "MonsterUnlockScreen", "_rewardButton": "Card/UnlockButton",
     "_monsterName": "Card/MonsterName", "_unlockMonsterRenderCanvas": "Card/Portrait",
     "_modelRenderLayer": 5}, {"type": "ScreensTracer"}], [
    blocker(),
    obj("Card", [rect((0.5, 0.5), None, (0, 40), (600, 500)), img(CARD)], [
        label("Title", "NEW MONSTER!", 50, (0, 200), (560, 70), GOLD),
        obj("Portrait", [rect((0.5, 0.5), None, (0, 70), (170, 170)),
                         img((0.45, 0.3, 0.75, 1), "Circle"), {"type": "Canvas"}],
            [obj("Figure", [rect((0.5, 0.5), None, (0, 0), (150, 150)),
                            {"type": "MonsterPortrait", "_figureHeight": 2.4}])], active=False),
        label("MonsterName", "", 40, (0, -40), (560, 56), WHITE),
        button("UnlockButton", "UNLOCK", (0, -130), (400, 100), (0.2, 0.7, 0.35, 1),
               [{"type": "RewardButton", "_placement": "monster_unlock"}],
               [label("AdHint", "watch an ad", 22, (0, -36), (400, 30), (0.9, 1, 0.9, 1))]),
        skip((0, -215))])]))

# --- reward multiplier: sectors on an arc, the arrow below them
sectors = [[0.0, 0.2, 2.0], [0.2, 0.4, 3.0], [0.4, 0.6, 5.0], [0.6, 0.8, 3.0], [0.8, 1.0, 2.0]]
colours = {2.0: (0.3, 0.55, 0.95, 1), 3.0: (0.95, 0.6, 0.2, 1), 5.0: (0.9, 0.25, 0.35, 1)}
amin, amax, radius = 70.0, -70.0, 200.0
sector_objects = []
for i, (x, y, z) in enumerate(sectors):
    theta = amin + (amax - amin) * (x + y) / 2
    px, py = -radius * math.sin(math.radians(theta)), radius * math.cos(math.radians(theta))
    sector_objects.append(obj("Sector%d" % (i + 1), [
        rect((0.5, 0), None, (round(px, 1), round(py, 1)), (96, 62)),
        img(colours[z])], [label("Factor", "x%d" % z, 34, (0, 0), (96, 62), WHITE)],
        rotation=[0, 0, round(theta, 2)]))
arrow = obj("Arrow", [rect((0.5, 0), None, (0, 0), (14, 170), (0.5, 0)), img(WHITE),
    {"type": "Arrow", "_arrowMinMaxAngle": {"_min": amin, "_max": amax}, "_speed": 0.015,
     "_sectors": sectors}], [
    obj("Tip", [rect((0.5, 1), None, (0, 0), (40, 36), (0.5, 0)), img(WHITE, "Triangle")])])
hub = obj("Hub", [rect((0.5, 0), None, (0, 0), (44, 44)), img(GOLD, "Circle")])
save('UI/Screens/MoneyMultiplier.json', obj("MoneyMultiplier", [stretch(), hidden_group(),
    {"type": "MoneyMultiplierScreen", "_rewardButton": "Card/ClaimButton",
     "_arrow": "Card/Scale/Arrow", "_rewardText": "Card/ClaimButton/Reward",
     "_moneyCounterView": "Card/Earnings", "_moneyUpgradeMultiplier": "Card/UpgradeBonus"},
    {"type": "ScreensTracer"}], [
    blocker(),
    obj("Card", [rect((0.5, 0.5), None, (0, 30), (620, 530)), img(CARD)], [
        label("Title", "MULTIPLY YOUR COINS", 40, (0, 224), (600, 56), GOLD),
        obj("Earnings", [rect((0.5, 0.5), None, (0, 178), (400, 44)),
                         text("Earned: 0", 32, WHITE),
                         {"type": "MoneyCounterView", "_format": "Earned: {0}"}]),
        obj("UpgradeBonus", [rect((0.5, 0.5), None, (220, 178), (160, 44)),
                             text("", 30, (0.4, 1.0, 0.5, 1)),
                             {"type": "MoneyUpgradeMultiplier", "_format": "income x{0}",
                              "_moneyCounterView": "Card/Earnings", "_moveDelay": 0.8,
                              "_appearanceDelay": 0.2, "_appearanceDuration": 0.3,
                              "_applyScale": 0.6, "_animationTransform": "Card/UpgradeBonus"}],
            active=False),
        obj("Scale", [rect((0.5, 0.5), None, (0, -80), (520, 300), (0.5, 0))],
            sector_objects + [arrow, hub]),
        button("ClaimButton", "", (0, -145), (420, 96), (0.2, 0.7, 0.35, 1),
               [{"type": "RewardButton", "_placement": "money_multiplier"}],
               [obj("Reward", [rect((0.5, 0.5), None, (0, 10), (420, 56)),
                               text("+0", 44, WHITE), {"type": "RewardText"}]),
                label("AdHint", "watch an ad to claim", 22, (0, -34), (420, 30),
                      (0.9, 1, 0.9, 1))]),
        skip((0, -232))])]))

# --- leaderboard: seven rows, the player's in the middle
rows = []
names = ["Row0", "Row1", "Row2", "You", "Row3", "Row4", "Row5"]
for i, name in enumerate(names):
    you = name == "You"
    colour = GOLD if you else (0.26, 0.22, 0.36, 1)
    ink = DARK if you else WHITE
    rows.append(obj(name, [rect((0.5, 0.5), None, (0, 150 - 50 * i), (540, 44)), img(colour),
        {"type": "TopPosition", "_name": "Card/Rows/%s/Name" % name,
         "_scoreText": "Card/Rows/%s/Score" % name,
         "_positionText": "Card/Rows/%s/Position" % name}], [
        label("Position", "", 28, (-205, 0), (110, 44), ink, "Left"),
        label("Name", "", 28, (-20, 0), (240, 44), ink, "Left"),
        label("Score", "", 28, (195, 0), (120, 44), ink, "Right")]))
save('UI/Screens/LeaderBoard.json', obj("LeaderBoard", [stretch(), hidden_group(),
    {"type": "LeaderBoardScreen",
     "_botTopPositions": ["Card/Rows/Row0", "Card/Rows/Row1", "Card/Rows/Row2",
                          "Card/Rows/Row3", "Card/Rows/Row4", "Card/Rows/Row5"],
     "_topPositionPlayer": "Card/Rows/You", "_nextLevelButton": "Card/NextButton",
     "_timeToStart": 0.6, "_enableButtonDelay": 1.0},
    {"type": "BotNames"},
    {"type": "Animator", "_controller": "LeaderBoardClimb", "_speed": 0.0},
    {"type": "ScreensTracer"}], [
    blocker(),
    obj("Card", [rect((0.5, 0.5), None, (0, 30), (600, 540)), img(CARD)], [
        label("Title", "LEADERBOARD", 44, (0, 232), (560, 56), GOLD),
        obj("Rows", [rect((0.5, 0.5), None, (0, 10), (540, 360)),
                     {"type": "LeaderBoardRowsSlide", "_leaderBoardScreen": ".",
                      "_rows": ["Card/Rows/Row0", "Card/Rows/Row1", "Card/Rows/Row2",
                                "Card/Rows/Row3", "Card/Rows/Row4", "Card/Rows/Row5"],
                      "_pitch": round(50 * S, 1), "_duration": 0.08}], rows),
        button("NextButton", "NEXT LEVEL", (0, -220), (360, 76), (0.25, 0.5, 0.95, 1),
               [{"type": "NextLevelButton"}])])], active=False))

# --- upgrades panel of the main menu
def element(name, title, hint, rule, start, placement, y):
    return obj(name, [rect((0.5, 0.5), None, (0, y), (290, 200)),
                      img((0.2, 0.55, 0.3, 0.95), "Rounded", True), {"type": "Button"},
        {"type": "UpgradePurchasePresenter", "_startCost": start, "_costRule": rule,
         "_upgradePurchaseView": name, "_buyButton": name, "_rewardButton": name + "/AdOffer"},
        {"type": "UpgradePurchaseView", "_costText": name + "/Cost/Price",
         "_upgradePurchaseProgressView": name + "/Level", "_backgroundImage": name,
         "_rewardSprite": "", "_rewardButton": name + "/AdOffer", "_cost": name + "/Cost"}], [
        label("Title", title, 34, (0, 70), (270, 44), WHITE),
        label("Hint", hint, 19, (0, 2), (280, 26), (0.85, 1.0, 0.85, 1)),
        obj("Level", [rect((0.5, 0.5), None, (0, 32), (270, 34)), text("", 28, GOLD),
                      {"type": "UpgradePurchaseLevelProgress", "ViewPattern": "Level {0}"}]),
        obj("Cost", [rect((0.5, 0.5), None, (0, -52), (220, 60)),
                     img((0.1, 0.3, 0.15, 0.9))], [
            obj("Coin", [rect((0, 0.5), None, (34, 0), (36, 36)), img(GOLD, "Circle")]),
            label("Price", "", 34, (20, 0), (150, 60), WHITE)]),
        obj("AdOffer", [rect((0.5, 0.5), None, (0, -52), (240, 60)),
                        img((0.55, 0.3, 0.85, 1), "Rounded", True), {"type": "Button"},
                        {"type": "RewardButton", "_placement": placement}],
            [label("Label", "FREE: watch ad", 26, (0, 0), (240, 60), WHITE)], active=False)])

save('UI/Upgrades.json', obj("Upgrades", [
    rect((1, 0.5), None, (-22, 0), (300, 420), (1, 0.5)),
    {"type": "UpgradesUI", "_healthUpgrade": "Health", "_moneyUpgrade": "Income"},
    {"type": "ScreensTracer"}], [
    element("Health", "HEALTH", "+10 start health a level", "PlayerUpgrades/HealthCostRule", 100, "upgrade_health", 105),
    element("Income", "INCOME", "more coins from every level", "PlayerUpgrades/IncomeCostRule", 150, "upgrade_income", -105)]))
