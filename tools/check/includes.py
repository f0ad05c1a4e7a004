#!/usr/bin/env python3
"""Fails when a header of the tree takes part in an include circle.

  includes.py [ROOT]

Reads every quoted #include of src, tools and tests, resolves it as the compiler does here (beside the including
file, then under src/, tools/ and tests/), and prints each circle of headers it finds, one a line, as
a.h -> b.h -> a.h. Exits 1 when there is one, 0 otherwise.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FOLDERS = ["src", "tools", "tests"]


def sources(root):
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".h", ".hpp", ".cpp", ".inl")):
                    yield os.path.normpath(os.path.join(base, name))


def resolve(root, including, name):
    for base in [os.path.dirname(including)] + [os.path.join(root, f) for f in FOLDERS]:
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            return path
    return None


def graph(root):
    edges = {}
    for path in sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        targets = (resolve(root, path, name) for name in INCLUDE.findall(text))
        edges[path] = sorted({t for t in targets if t})
    return edges


def circles(edges):
    """Each strongly connected set of two or more files (or one including itself), as one circle through it."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(start):
        # Tarjan's algorithm, iterative so that a deep chain of includes cannot exhaust the interpreter's stack.
        work = [(start, iter(edges.get(start, [])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(edges.get(child, []))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    members.append(top)
                    if top == node:
                        break
                if len(members) > 1 or node in edges.get(node, []):
                    found.append(path_through(edges, set(members)))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def path_through(edges, members):
    """One circle inside a strongly connected set: from its first file, breadth first back to it."""
    start = min(members)
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in edges.get(node, []):
            if child == start:
                chain = [node]
                while previous[chain[-1]] is not None:
                    chain.append(previous[chain[-1]])
                return list(reversed(chain)) + [start]
            if child in members and child not in previous:
                previous[child] = node
                queue.append(child)
    return [start, start]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    edges = graph(root)
    found = circles(edges)
    for circle in found:
        print(" -> ".join(os.path.relpath(p, root) for p in circle))
    print(f"includes: {len(edges)} files, {len(found)} include circles")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
