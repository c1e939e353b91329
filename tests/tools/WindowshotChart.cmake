# The chart windowshot opens every registered form for, and what each kind of form needs beyond
# the natal moment (the third field of a `windowshot --list` line names the kind): natal
# 5 July 2024 14:03 in Moscow, a second moment, an arc for the directed windows, a direction date.

set(chart date=2024-07-05 time=14:03 zone=3 lat=55.75 lon=37.5)
set(needs_natal "")
set(needs_second second=2025-01-10,09:30,3,55.75,37.5)
set(needs_arc arc=24.5)
set(needs_direction direction=2054-07-05,14:03)

# A chart whose tables meet numbers written with an exponent, which a cell too narrow for them
# must not cut: the Sun 0.00005° and the ascendant 0.00003° past 0° Aries (20 March 2025 09:01 at
# a zone of 0.142968126802 hours, 50° N 41.25° W), and a second moment ten minutes later, when
# the slow bodies have moved less than 0.0001°.
set(exponent_chart date=2025-03-20 time=09:01 zone=0.142968126802 lat=50 lon=-41.2501189753)
set(exponent_needs_natal "")
set(exponent_needs_second second=2025-03-20,09:11,0.142968126802,50,-41.2501189753)
set(exponent_needs_arc ${needs_arc})
set(exponent_needs_direction ${needs_direction})
