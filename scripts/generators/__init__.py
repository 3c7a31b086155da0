"""The makers of the files that scripts/generate.py writes from the family table."""
