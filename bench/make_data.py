#!/usr/bin/env python3
"""Writes a large data folder for the figures: tasks in 20 categories, every tenth with a
reminder a month ahead (1,000 of 10,000), in United States formats (run the program with
LANG=en_US.UTF-8). With "subtasks", 2,000 of the tasks have subtasks: the first has 500, 1,999
more have 3 each (in their parent's category, every fourth done), the rest stand alone.

    make_data.py <folder> [tasks] [subtasks]
"""
import datetime
import sys


def parents(count):
    """The parent of each task (an index, or None)."""
    parent = [None] * count
    if count < 10000:
        return parent
    for i in range(1, 501):
        parent[i] = 0
    for j in range(1999):
        first = 501 + 4 * j
        for k in range(1, 4):
            parent[first + k] = first
    return parent


def write(folder, count=10000, subtasks=False):
    parent = parents(count) if subtasks else [None] * count
    due = datetime.datetime.now() + datetime.timedelta(days=30)
    date = "%d/%d/%02d" % (due.month, due.day, due.year % 100)
    hour = due.hour % 12 or 12
    time = "%d:%02d:%02d %s" % (hour, due.minute, due.second, "AM" if due.hour < 12 else "PM")
    categories = ["category20081124202715129"] + ["category2026010100000%04d" % i for i in range(1, 20)]
    with open(folder + "/category.qrn", "w", newline="") as f:
        f.write("<categorylist>\r\n<category20081124202715129><categoryname>Personal</categoryname>"
                "<categoryiconid>4</categoryiconid></category20081124202715129>\r\n")
        for i, c in enumerate(categories[1:], 1):
            f.write("<%s><categoryname>Category %d</categoryname><categoryiconid>%d</categoryiconid></%s>\r\n"
                    % (c, i, 4 + i % 10, c))
        f.write("</categorylist>\r\n")
    with open(folder + "/task.qrn", "w", newline="") as f:
        f.write("<tasklist>\r\n")
        for i in range(count):
            task = "task20260101%09d" % i
            above = parent[i]
            category = categories[(i if above is None else above) % 20]
            extra = "" if above is None else "<taskparent>task20260101%09d</taskparent>" % above
            done = "true" if above is not None and i % 4 == 0 else "false"
            f.write("<%s><taskname>Task %d</taskname><taskcategoryid>%s</taskcategoryid><taskpriorityid>%d"
                    "</taskpriorityid><taskcontent>Content of task %d</taskcontent><taskduedate>none</taskduedate>"
                    "<taskreminderstate>%s</taskreminderstate><taskremindertime>%s</taskremindertime>"
                    "<taskreminderdate>%s</taskreminderdate><taskstate>%s</taskstate>"
                    "<markformstate>false</markformstate><markformtop>0</markformtop><markformleft>0</markformleft>"
                    "%s</%s>\r\n" % (task, i, category, i % 3, i, "true" if i % 10 == 0 else "false",
                                     time, date, done, extra, task))
        f.write("</tasklist>\r\n")


if __name__ == "__main__":
    write(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10000,
          len(sys.argv) > 3 and sys.argv[3] == "subtasks")
