Rock socket: strong rock (side and base) from the ground surface
1
2 1 0.7 5.0 1 2 
3 0 0 0 0 0 3000000 
1 10 20 2.5 3 
7 60 
72000 576000 1 0.01 3 0 1000000 80 0 1 1 
72000 576000 1 0.01 3 0 1000000 80 0 1 1 
