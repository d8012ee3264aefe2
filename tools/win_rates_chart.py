#!/usr/bin/python3
"""Draws the lines tools/win_rates.sh prints as a PNG chart of the difficulty curve.

    tools/win_rates_chart.py LINES_FILE PNG_FILE

Top: the bot's win rate per level (bars) with the level's blob count (line, right axis). Bottom: how much of
the enemy still stood at each loss (dots, one per losing run) and their mean, per level. Needs matplotlib
(Debian's python3-matplotlib); lines that are not level results are ignored.
"""
import re
import sys

LINE = re.compile(r"^level\s+(\d+)\s+blobs\s+(\d+)\s+won\s+(\d+)/(\d+).*?blobs left at wins:\s*(.*?)\s+"
                  r"enemy left at losses:\s*(.*?)\s+carves/run")


def parse(lines):
    levels = []
    for line in lines:
        match = LINE.match(line)
        if not match:
            continue
        level, blobs, wins, runs = (int(match.group(i)) for i in range(1, 5))
        left_at_losses = [float(p.rstrip("%")) for p in match.group(6).split() if p.rstrip("%").replace(".", "").isdigit()]
        levels.append({"level": level, "blobs": blobs, "wins": wins, "runs": runs, "enemy_left": left_at_losses})
    return sorted(levels, key=lambda l: l["level"])


def draw(levels, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    numbers = [l["level"] for l in levels]
    rates = [100.0 * l["wins"] / l["runs"] if l["runs"] else 0.0 for l in levels]
    figure, (top, bottom) = plt.subplots(2, 1, figsize=(10, 7.5), sharex=True, gridspec_kw={"height_ratios": [3, 2]})
    bars = top.bar(numbers, rates, color="#5b8def", label="win rate (%)")
    for bar, level in zip(bars, levels):
        top.annotate("%d/%d" % (level["wins"], level["runs"]), (bar.get_x() + bar.get_width() / 2, bar.get_height()),
                     textcoords="offset points", xytext=(0, 3), ha="center", fontsize=8)
    top.set_ylim(0, 110)
    top.set_ylabel("bot win rate (%)")
    top.set_title("Difficulty curve: the test bot's win rate and the blobs each level gives")
    top.grid(axis="y", alpha=0.3)
    counts = top.twinx()
    counts.plot(numbers, [l["blobs"] for l in levels], "o-", color="#f0a030", label="blobs in the level")
    counts.set_ylabel("blobs in the level")
    counts.set_ylim(0, max([l["blobs"] for l in levels] + [1]) * 1.25)
    handles = [bars, counts.get_lines()[0]]
    top.legend(handles, [h.get_label() for h in handles], loc="upper right", fontsize=8)

    for level in levels:
        if level["enemy_left"]:
            bottom.scatter([level["level"]] * len(level["enemy_left"]), level["enemy_left"], color="#e5534b",
                           alpha=0.6, s=18)
    means = [sum(l["enemy_left"]) / len(l["enemy_left"]) if l["enemy_left"] else float("nan") for l in levels]
    bottom.plot(numbers, means, "D--", color="#8b1e1e", label="mean at losses")
    bottom.scatter([], [], color="#e5534b", alpha=0.6, s=18, label="one losing run")
    bottom.set_ylim(0, 105)
    bottom.set_ylabel("enemy left at losses (%)")
    bottom.set_title("How close the losses came (0% = carved, 100% = untouched)")
    bottom.grid(alpha=0.3)
    bottom.legend(loc="upper right", fontsize=8)
    bottom.set_xlabel("level (0-based, as saved)")
    bottom.set_xticks(numbers)
    figure.tight_layout()
    figure.savefig(path, dpi=100)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: tools/win_rates_chart.py LINES_FILE PNG_FILE\n")
        return 2
    with open(argv[0], encoding="utf-8", errors="replace") as handle:
        levels = parse(handle)
    if not levels:
        sys.stderr.write("win_rates_chart: no level results in %s\n" % argv[0])
        return 1
    try:
        draw(levels, argv[1])
    except ImportError:
        sys.stderr.write("win_rates_chart: matplotlib is missing (apt-get install python3-matplotlib)\n")
        return 1
    print("chart: %s" % argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
