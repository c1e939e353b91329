# The chart windowshot opens every registered form for, and what each kind of form needs beyond
# the natal moment (the third field of a `windowshot --list` line names the kind): natal
# 5 July 2024 14:03 in Moscow, a second moment, an arc for the directed windows, a direction date.

set(chart date=2024-07-05 time=14:03 zone=3 lat=55.75 lon=37.5)
set(needs_natal "")
set(needs_second second=2025-01-10,09:30,3,55.75,37.5)
set(needs_arc arc=24.5)
set(needs_direction direction=2054-07-05,14:03)
