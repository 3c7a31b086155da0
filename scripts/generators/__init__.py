"""Generators of scripts/generate.py: one module per file made from the
family table, each with a function that takes the table and returns the
file's text."""
