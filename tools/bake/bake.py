#!/usr/bin/env python3
"""Asset bake entry point (the pipeline lands in this folder)."""
import argparse, os
p = argparse.ArgumentParser()
p.add_argument("--src", required=True)
p.add_argument("--out", required=True)
a = p.parse_args()
os.makedirs(a.out, exist_ok=True)
