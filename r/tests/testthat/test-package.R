test_that("every family of the table has its R function", {
  families <- .Call(variates:::C_vr_family_names)
  expect_gt(length(families), 20)
  missing <- setdiff(families, getNamespaceExports("variates"))
  expect_identical(missing, character(0))
})

test_that("the package version is the header's", {
  expect_identical(as.character(utils::packageVersion("variates")),
                   .Call(variates:::C_vr_header_version))
})
