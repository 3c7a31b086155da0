/*
 * One Monte Carlo experiment of 100 tasks over any number of MPI ranks, with
 * the same result to the last bit whatever the number of ranks: each task
 * draws from a stream of its own, derived from the experiment's root and the
 * task's index, and the root rank adds the tasks' results in task order.
 *
 *     mpicc -o experiment experiment.c $(pkg-config --cflags --libs variates)
 *     mpirun -np 4 ./experiment
 *
 * Each task estimates P(G + Z > 3) for G gamma(2, 1) and Z standard normal
 * from 20000 draws; the experiment prints the mean of the 100 estimates.
 */
#include <mpi.h>
#include <stdio.h>
#include <stdlib.h>

#include <variates.h>

enum { kTasks = 100, kDraws = 20000 };

static const unsigned int kRoot[] = {20261221u};

/* The task's stream: derived from (root, task), whichever rank runs it. */
static void enter_task_stream(unsigned int task)
{
    unsigned char state[VARIATES_STATE_SIZE];
    const unsigned int key[] = {task};
    if (variates_derive_state(state, sizeof state, kRoot, 1, key, 1) != VARIATES_STATE_OK ||
        variates_restore_state(state, sizeof state) != VARIATES_STATE_OK) {
        fprintf(stderr, "experiment: cannot derive the stream of task %u\n", task);
        MPI_Abort(MPI_COMM_WORLD, 1);
    }
}

static double run_task(unsigned int task)
{
    enter_task_stream(task);
    int above = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double g = gammarng(2.0, 1.0);
        const double z = normalrng();
        above += g + z > 3.0;
    }
    return (double)above / kDraws;
}

int main(int argc, char **argv)
{
    MPI_Init(&argc, &argv);
    int rank, ranks;
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &ranks);

    /* Rank r runs tasks r, r + ranks, ...; every rank sends a full array,
     * zero where another rank ran the task, and the root takes the sum of
     * the one non-zero contribution per task. */
    double mine[kTasks] = {0}, all[kTasks];
    for (unsigned int task = (unsigned int)rank; task < kTasks; task += (unsigned int)ranks)
        mine[task] = run_task(task);
    MPI_Reduce(mine, all, kTasks, MPI_DOUBLE, MPI_SUM, 0, MPI_COMM_WORLD);

    if (rank == 0) {
        double total = 0.0;
        for (int task = 0; task < kTasks; ++task)
            total += all[task];
        printf("%.17g\n", total / kTasks);
    }
    MPI_Finalize();
    return 0;
}
