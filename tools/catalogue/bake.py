"""Turns content/catalogue into the files that salon-server serves, and the built-in description.

Usage: bake.py CONTENT SAMPLES RESOURCES
"""

import json
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import creatives
import pictures

PACKAGE_PREFIX = "com.example.kivo."
IOS_STORE = "https://ios-store.invalid"
SKILLS = ["GrossMotor", "FineMotor", "Coordination", "Exploring", "Visual", "Creativity",
          "Imagination", "Emotion", "ProblemSolving"]
ROW_ICONS = ["star", "heart", "sparkle", "flower", "crown"]
URL_KEYS = {"cover": "coverPhotoUrl", "regular": "regularUrl", "round": "roundUrl", "icon": "iconUrl"}
BUILT_IN = "text/KivoCore/Library/DefaultData/LibraryDefaultJson.json"


def platforms(game):
    store = {"bundleId": PACKAGE_PREFIX + game["package"], "isComingSoon": game.get("isComingSoon", False)}
    link = f"{IOS_STORE}/{'app-bundle' if 'games' in game else 'app'}/id{game['id']}"
    ios = store | {"storeId": str(game["id"]), "urlScheme": "kivo" + game["package"],
                   "itunesLink": link, "storeUrl": link}
    if "games" in game:
        return {"ios": ios}
    return {"ios": ios, "googlePlay": store, "amazon": store, "appGallery": store | {"storeId": str(game["id"])}}


def record(game):
    entry = {key: game[key] for key in ("id", "isNew", "isEditorChoice", "games") if key in game}
    entry |= {key: f"{{files}}/{game['art']}_{kind}.png" for kind, key in URL_KEYS.items()}
    if game.get("video"):
        entry["videoUrl"] = f"{{files}}/{game['art']}.mp4"
    return entry | {"skills": [SKILLS.index(skill) + 1 for skill in game.get("skills", [])],
                    "platforms": platforms(game)}


def description(layout, games, texts, language):
    return layout | {
        "games": [record(game) for game in games],
        "languageCode": language,
        "countryLocalizedName": texts["country"][language],
        "localizationTexts": [{"key": key, "value": text[language]} for key, text in texts.items()],
    }


def draw_pictures(drawings, games, samples):
    jobs = {f"{game['art']}_{kind}.png": (draw(game), view, pixels)
            for game in games for kind, (draw, view, pixels) in pictures.FRAMES.items()}
    jobs |= {f"row_{name}.png": (f'<use href="#row-{name}"/>', (100, 100), 100) for name in ROW_ICONS}
    jobs |= creatives.jobs(games)
    with ThreadPoolExecutor(4) as pool:
        for name, png in zip(jobs, pool.map(lambda job: pictures.render(drawings, *job), jobs.values())):
            (samples / name).write_bytes(png)


def main(content, samples, resources):
    catalogue = content / "catalogue"
    layout, games, texts = (json.loads((catalogue / f"{name}.json").read_text("utf-8"))
                            for name in ("layout", "games", "texts"))
    shutil.copytree(catalogue / "videos", samples, dirs_exist_ok=True)
    shutil.copytree(catalogue / "creatives", samples / "creatives", dirs_exist_ok=True)
    draw_pictures(pictures.read_drawings(catalogue / "art"), games, samples)
    for language in texts["country"]:
        (samples / f"library_{language}.json").write_text(json.dumps(description(layout, games, texts, language)))

    host = json.loads((content / "settings/cloud.json").read_text())["prodUrl"]
    built_in = description(layout, games, texts, "en") | {"dateModified": "built-in"}
    (resources / BUILT_IN).parent.mkdir(parents=True, exist_ok=True)
    (resources / BUILT_IN).write_text(json.dumps(built_in).replace("{files}", host + "/files"))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
